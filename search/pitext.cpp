/*
 * Tests the first nine characters for pi, with either decimal separator.
 */
#include "search/pitext.h"

bool istPi(std::string_view text) {
    const std::string_view anfang = text.substr(0, 9);
    return anfang == "3.1415926" || anfang == "3,1415926";
}
