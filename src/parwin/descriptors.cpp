#include "parwin/descriptors.h"

std::string sCutText(const std::string& text, int maxChars) {
    if (maxChars <= 0) return {};
    int chars = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // A UTF-8 lead byte starts a character; continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == maxChars) return text.substr(0, i);
            ++chars;
        }
        ++i;
    }
    return text;
}
