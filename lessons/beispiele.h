#pragma once
// Classic tasks that show each algorithm of the family at its best or its
// worst, ready to be loaded as the text with their search word. Qt-free.

#include <string>
#include <vector>

struct Beispiel {
    std::string titel;      // the menu entry (UTF-8)
    std::string erklaerung; // what the class sees in it, a few sentences (UTF-8)
    std::string text;       // ASCII, so the same bytes in every code page
    std::string wort;
};

// In the order of the menu.
const std::vector<Beispiel>& beispiele();
