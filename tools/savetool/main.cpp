/*
 * Passes the arguments after the program name to savetool::Run, whose result becomes the exit
 * status.
 */
#include <iostream>

#include "SaveTool.h"

int main(int argc, char** argv) {
    return savetool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
