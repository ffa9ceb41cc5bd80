// NFC composition and the decimal digits by the browser (or Node), for the
// text library's calls into utf8proc.
#include <utf8proc.h>

#include <cstdlib>
#include <cstring>
#include <emscripten.h>

// Writes the composed UTF-8 into a malloc'd buffer; returns its address and
// length through `laenge`, or 0 for malformed input.
EM_JS(void*, nfcVonJs, (const void* daten, int n, int* laenge), {
    let text;
    try {
        text = new TextDecoder("utf-8", {fatal : true})
                   .decode(HEAPU8.subarray(daten, daten + n))
                   .normalize("NFC");
    } catch (e) {
        return 0;
    }
    const bytes = new TextEncoder().encode(text);
    const ziel = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, ziel);
    HEAP32[laenge >> 2] = bytes.length;
    return ziel;
});

utf8proc_ssize_t utf8proc_map(const utf8proc_uint8_t* str, utf8proc_ssize_t len,
                              utf8proc_uint8_t** dst, utf8proc_option_t) {
    int laenge = 0;
    void* ziel = nfcVonJs(str, static_cast<int>(len), &laenge);
    if (ziel == nullptr) {
        *dst = nullptr;
        return -1;
    }
    *dst = static_cast<utf8proc_uint8_t*>(ziel);
    return laenge;
}

// In web/cpp/ziffern.js: a regular expression's \p{Nd} does not survive
// EM_JS's quoting.
extern "C" int trevaloIstDezimalziffer(int zeichen);

utf8proc_category_t utf8proc_category(utf8proc_int32_t codepoint) {
    return trevaloIstDezimalziffer(codepoint) != 0 ? UTF8PROC_CATEGORY_ND : UTF8PROC_CATEGORY_CN;
}
