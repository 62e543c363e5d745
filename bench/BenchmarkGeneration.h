#pragma once
// What differs between the generations of Google Benchmark the benchmarks
// build with: 1.7 (Debian 12) and 1.8 on (Debian 13 has 1.9). The benchmarks
// ask here, never the library's version or its members themselves.

// Whether a reported run has no time: it failed, or it was skipped. 1.7 marks
// such a run in error_occurred, 1.8 on in skipped, with the reason.
template <class TRun> bool RunHasNoTime(const TRun& run) {
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}
