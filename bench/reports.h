#pragma once

#include "launcher.h"

// The printed tables, on standard output.

// Start-up to the first frame and peak memory of every window, the phases of
// its start-up, and each program's ratios to its bare window.
void printStartupReport(const StartupSamples &samples);

// The built programs' start-up to the first paint and peak memory, seen from
// outside, and their ratios to the bare window programs.
void printProgramStartupReport(const ProgramStartupSamples &samples);

// zorvik2's response to a click of Command1, and the parts it is made of.
void printResponseReport(const ResponseSamples &samples);
