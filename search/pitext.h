#pragma once
// The test that decides whether a text is pi: shared by the window, which
// switches its text kind by it, and the command line, which reports decimal
// places for pi.

#include <string_view>

// True exactly when the first nine characters are "3.1415926" or "3,1415926".
bool istPi(std::string_view text);
