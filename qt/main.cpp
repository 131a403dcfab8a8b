// The program's entry.
#include "qt/program.h"

int main(int argc, char** argv) { return stelvaro::RunProgram(argc, argv); }
