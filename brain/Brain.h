#pragma once

#include <string_view>

// Runs the brain over the pipe protocol on standard input and output: reads commands until END
// or the end of the input, and writes every answer as soon as its line is handled, waiting with
// poll() on either while it is non-blocking and not ready. Answers the exit status: 0, or 1
// after a read or a write that failed or memory the brain could not get, each with one line on
// standard error that says which.
int RunBrain();

// Writes the one line that says why the brain stops to standard error: "pbrain-vornu: "
// problem, and the text of errno error when it is not 0. Takes no memory from the heap, so that
// it can also say that there was none. Answers the exit status, 1.
int ReportBrainFailure(std::string_view problem, int error = 0);
