#include "translator/StopSignals.h"
#include "translator/Translator.h"

#include <csignal>
#include <iostream>

int main(int argc, char* argv[])
{
#ifdef SIGXFSZ
    // A limit on file sizes is then a failed write like any other, which is reported and cleaned up.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    mirabo::translator::RemoveDraftOnStop();
    return static_cast<int>(mirabo::translator::Run(argc, argv, std::cout, std::cerr));
}
