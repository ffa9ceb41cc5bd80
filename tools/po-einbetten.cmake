# Writes a C++ source that holds a .po catalogue's text, so that every
# program (and the WebAssembly module) has its translations without files
# beside it. cmake -DPO=po/en.po -DAUS=katalog_en.cpp -DFUNKTION=poEnglisch -P po-einbetten.cmake
file(READ "${PO}" inhalt)
string(FIND "${inhalt}" ")trevalo_po\"" konflikt)
if(NOT konflikt EQUAL -1)
    message(FATAL_ERROR "${PO} contains the raw string's end marker")
endif()
file(WRITE "${AUS}.neu" "// Made by tools/po-einbetten.cmake from ${PO}; do not edit.\n"
    "#include <string_view>\n"
    "namespace format {\n"
    "std::string_view ${FUNKTION}();\n"
    "std::string_view ${FUNKTION}() {\n"
    "    static constexpr std::string_view text = R\"trevalo_po(${inhalt})trevalo_po\";\n"
    "    return text;\n"
    "}\n"
    "} // namespace format\n")
file(COPY_FILE "${AUS}.neu" "${AUS}" ONLY_IF_DIFFERENT)
file(REMOVE "${AUS}.neu")
