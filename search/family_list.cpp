// The tables of the family's implementations, for tests and benchmarks.
#include "search/family.h"

namespace search {

namespace {

// The walks with tiny regions, which make them meet in every possible way
// even in short texts.
template <class Chains>
void addRegions(std::vector<Implementation>& list, const char* name, Chains chains) {
    // Each size becomes its own entry, named for example "walks 37-position regions"; chains and
    // region are captured by value, so the entry stays usable after this call returns.
    for (std::int64_t region : {1, 2, 37, 1000}) {
        list.push_back({std::string(name) + " " + std::to_string(region) + "-position regions",
                        [chains, region](std::string_view w, std::string_view t, std::int64_t s) {
                            return chains(w, t, s, region);
                        }});
    }
}

} // namespace

std::vector<Implementation> kmpImplementations() {
    // These functions already have SearchFunction's three-parameter shape, so they are stored
    // directly; KMP gets no region variants.
    return {{"plain", kmpPlain}, {"fast (skips)", kmpFast}};
}

std::vector<Implementation> boyerMooreFullImplementations() {
    std::vector<Implementation> list = {{"plain", boyerMooreFullPlain},
                                        {"fast (walks)", boyerMooreFullFast}};
    addRegions(list, "walks", boyerMooreFullChains);
    return list;
}

std::vector<Implementation> sundayImplementations() {
    std::vector<Implementation> list = {{"plain", sundayPlain}, {"fast (walks)", sundayFast}};
    addRegions(list, "walks", sundayChains);
    return list;
}

std::vector<Implementation> rabinKarpImplementations(std::uint64_t q) {
    // Rabin-Karp's functions take a fourth argument, q, so each entry is a lambda that fixes q to
    // the value given here.
    std::vector<Implementation> list = {
        {"plain", [q](std::string_view w, std::string_view t,
                      std::int64_t s) { return rabinKarpPlain(w, t, s, q); }},
        {"fast (windows rolled together)",
         [q](std::string_view w, std::string_view t, std::int64_t s) {
             return rabinKarpFast(w, t, s, q);
         }}};
    // The same four sizes as addRegions, but here they count alignments, not positions, and go to
    // rabinKarpRegions.
    for (std::int64_t region : {1, 2, 37, 1000}) {
        list.push_back({"windows over " + std::to_string(region) + "-alignment regions",
                        [q, region](std::string_view w, std::string_view t, std::int64_t s) {
                            return rabinKarpRegions(w, t, s, q, region);
                        }});
    }
    return list;
}

} // namespace search
