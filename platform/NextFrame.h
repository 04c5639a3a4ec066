#pragma once
#include <functional>

// Runs the callback on the next frame, from an object of its own, so whoever asked is never called
// back inside its own request.
void RunNextFrame(std::function<void()> callback);
