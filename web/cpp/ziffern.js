// The browser's Unicode for utf8proc_category (utf8proc_js.cpp): whether a
// code point is a decimal digit, general category Nd.
mergeInto(LibraryManager.library, {
  trevaloIstDezimalziffer: function (zeichen) {
    return zeichen >= 0 && zeichen <= 0x10ffff && /^\p{Nd}$/u.test(String.fromCodePoint(zeichen)) ? 1 : 0;
  },
});
