/*
 * Hands the command line to RunProgram, whose result becomes the exit code.
 */
#include "app/RunProgram.h"

int main(int argc, char** argv) { return app::RunProgram(argc, argv, "mordane"); }
