// The program's entry.
#include "app/program.h"

int main(int argc, char** argv) { return stelvaro::RunProgram(argc, argv); }
