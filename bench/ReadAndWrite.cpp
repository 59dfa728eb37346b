// read_and_write INPUT OUTPUT SIZE: the least that a converter has to do, and the reference of the translator's
// benchmark. It is a program of its own so that both sides pay for starting a process.

#include <algorithm>
#include <fstream>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;

    static char block[256 * 1024];
    std::ifstream input(argv[1], std::ios::binary);
    while (input.read(block, sizeof block)) {
    }

    std::ofstream output(argv[2], std::ios::binary);
    for (std::streamsize left = std::stoll(argv[3]); left > 0; left -= std::ssize(block))
        output.write(block, std::min<std::streamsize>(left, sizeof block));
    output.close();
    return input.eof() && output ? 0 : 1;
}
