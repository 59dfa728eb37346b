# Compiler settings for every target, and the two functions that declare libraries and programs.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The programs find each other and their language library in their own folder.
set(MIRABO_BIN_DIR ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
# A C-style cast may reach a private base, such as the card link's carrier, which no other cast may.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(MIRABO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Everything that a user runs; ./run.sh builds only this.
add_custom_target(programs)

# mirabo_add_library(<name> [QT] SOURCES ... [PUBLIC ...] [PRIVATE ...])
# QT runs moc and rcc over the sources.
function(mirabo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "QT" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT} AUTORCC ${ARG_QT})
endfunction()

# mirabo_add_program(<name> SOURCES ... LIBRARIES ...)
function(mirabo_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MIRABO_BIN_DIR})
    add_dependencies(programs ${name})
endfunction()
