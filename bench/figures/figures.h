#pragma once

#include <chrono>
#include <string_view>

// The figures by which the game counts as fast. Each function prints its own, and wants a fresh process: the peaks of
// memory are the process's. Details go to the error stream.
namespace qb::figures {

using Clock = std::chrono::steady_clock;

// match_speedup and match_peak_mib: every stage in both roles, with no screen.
void MeasureMatches();
// frame_fps, frame_p99_ms, window_peak_mib and stage_load_s: each stage in a window, as fast as it will go.
void MeasureWindow();
// startup_s: from `launch` until the home screen takes taps, on a new profile.
void MeasureStartUp(Clock::time_point launch);
// profile_save_ms
void MeasureProfileSave();

}  // namespace qb::figures
