#pragma once

// Each of these explains itself on the error stream, and throws when what it meant to measure did not happen.
namespace quorvane {

/// CPU time to move, rotate and submit 10,000 images through the display tree, over that of the same quads filled
/// by hand into one `SDL_RenderGeometry` call. Needs a display.
double measureSpriteRatio();

/// The most draw calls in a frame of a ranked game that is played through all four missions.
double measureDrawCalls();

/// Game seconds of that game per wall second, without drawing. The player's thinking counts against it.
double measureRealtimeFactor();

/// The most heap allocations in a step of that game in which nothing spawns or starts and no text changes.
double measureQuietStepAllocations();

/// The time to write the best record, over that of one bare prepared SQLite commit.
double measureFlushRatio();

/// Milliseconds from the start of this process until the desktop host has drawn the title, less the lengths of the
/// splash movie and of the loading pause. Needs a display.
double measureStartup();

/// Kilobytes by which the heap grows from the 10th to the 200th game, with no network to take the analytics events.
double measureHeapGrowth();

} // namespace quorvane
