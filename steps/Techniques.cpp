// SPDX-License-Identifier: GPL-3.0-or-later
// The techniques in the order they are tried, simplest first, with their names, titles and
// scores: the one table that the search, the words and the rating read.
#include "Finders.h"
#include "StepTools.h"

#include <array>

namespace steps {
namespace {

using namespace tools;
using Finder = std::optional<Step> (*)(const Grid&);

struct Entry {
    Technique Kind;
    std::string_view Name;
    const char* Title;
    double Score;
    Finder Find;
    bool NeedsUnique = false; // only on a puzzle known to have one solution
};

// The scores follow the scale of the best-known rating of human-style steps: singles 1.5 and
// 2.3, intersections, subsets and fish 2.6 to 5.6, the short chains, wings and uniqueness 4.0 to
// 5.6, longer chains and almost locked sets 6.2 to 7.5, and trials (forcing chains) above.
constexpr std::array<Entry, TechniqueCount> Table{{
    {Technique::NakedSingle, "naked-single", VINTREL_TEXT("steps", "Naked single"), 2.3,
     find::NakedSingle},
    {Technique::HiddenSingle, "hidden-single", VINTREL_TEXT("steps", "Hidden single"), 1.5,
     find::HiddenSingle},
    {Technique::LockedCandidates, "locked-candidates", VINTREL_TEXT("steps", "Locked candidates"),
     2.6, find::LockedCandidates},
    {Technique::NakedPair, "naked-pair", VINTREL_TEXT("steps", "Naked pair"), 3.0,
     [](const Grid& G) { return find::NakedSubset(G, 2); }},
    {Technique::HiddenPair, "hidden-pair", VINTREL_TEXT("steps", "Hidden pair"), 3.4,
     [](const Grid& G) { return find::HiddenSubset(G, 2); }},
    {Technique::NakedTriple, "naked-triple", VINTREL_TEXT("steps", "Naked triple"), 3.6,
     [](const Grid& G) { return find::NakedSubset(G, 3); }},
    {Technique::HiddenTriple, "hidden-triple", VINTREL_TEXT("steps", "Hidden triple"), 4.0,
     [](const Grid& G) { return find::HiddenSubset(G, 3); }},
    {Technique::NakedQuad, "naked-quad", VINTREL_TEXT("steps", "Naked quad"), 5.0,
     [](const Grid& G) { return find::NakedSubset(G, 4); }},
    {Technique::HiddenQuad, "hidden-quad", VINTREL_TEXT("steps", "Hidden quad"), 5.4,
     [](const Grid& G) { return find::HiddenSubset(G, 4); }},
    {Technique::XWing, "x-wing", VINTREL_TEXT("steps", "X-Wing"), 3.2,
     [](const Grid& G) { return find::Fish(G, 2); }},
    {Technique::Swordfish, "swordfish", VINTREL_TEXT("steps", "Swordfish"), 3.8,
     [](const Grid& G) { return find::Fish(G, 3); }},
    {Technique::Jellyfish, "jellyfish", VINTREL_TEXT("steps", "Jellyfish"), 5.2,
     [](const Grid& G) { return find::Fish(G, 4); }},
    {Technique::Skyscraper, "skyscraper", VINTREL_TEXT("steps", "Skyscraper"), 4.0,
     [](const Grid& G) { return find::ShortXChain(G, Technique::Skyscraper); }},
    {Technique::TwoStringKite, "2-string-kite", VINTREL_TEXT("steps", "2-String Kite"), 4.1,
     [](const Grid& G) { return find::ShortXChain(G, Technique::TwoStringKite); }},
    {Technique::TurbotFish, "turbot-fish", VINTREL_TEXT("steps", "Turbot fish"), 4.2,
     [](const Grid& G) { return find::ShortXChain(G, Technique::TurbotFish); }},
    {Technique::EmptyRectangle, "empty-rectangle", VINTREL_TEXT("steps", "Empty rectangle"), 4.2,
     find::EmptyRectangle},
    {Technique::XYWing, "xy-wing", VINTREL_TEXT("steps", "XY-Wing"), 4.2,
     [](const Grid& G) { return find::Wing(G, 2); }},
    {Technique::XYZWing, "xyz-wing", VINTREL_TEXT("steps", "XYZ-Wing"), 4.4,
     [](const Grid& G) { return find::Wing(G, 3); }},
    {Technique::WWing, "w-wing", VINTREL_TEXT("steps", "W-Wing"), 4.4, find::WWing},
    {Technique::RemotePair, "remote-pair", VINTREL_TEXT("steps", "Remote pair"), 4.5,
     find::RemotePair},
    {Technique::UniqueRectangle, "unique-rectangle", VINTREL_TEXT("steps", "Unique rectangle"), 4.5,
     find::UniqueRectangle, true},
    {Technique::UniqueRectangle3, "unique-rectangle-3",
     VINTREL_TEXT("steps", "Unique rectangle type 3"), 4.6,
     [](const Grid& G) { return find::UniqueRectangleRoof(G, 3); }, true},
    {Technique::UniqueRectangle4, "unique-rectangle-4",
     VINTREL_TEXT("steps", "Unique rectangle type 4"), 4.6,
     [](const Grid& G) { return find::UniqueRectangleRoof(G, 4); }, true},
    {Technique::HiddenRectangle, "hidden-rectangle", VINTREL_TEXT("steps", "Hidden rectangle"), 4.6,
     find::HiddenRectangle, true},
    {Technique::BugPlusOne, "bug-plus-one", VINTREL_TEXT("steps", "BUG+1"), 5.6, find::BugPlusOne,
     true},
    {Technique::FinnedXWing, "finned-x-wing", VINTREL_TEXT("steps", "Finned X-Wing"), 4.6,
     [](const Grid& G) { return find::FinnedFish(G, 2, false); }},
    {Technique::SashimiXWing, "sashimi-x-wing", VINTREL_TEXT("steps", "Sashimi X-Wing"), 4.7,
     [](const Grid& G) { return find::FinnedFish(G, 2, true); }},
    {Technique::FinnedSwordfish, "finned-swordfish", VINTREL_TEXT("steps", "Finned Swordfish"), 5.0,
     [](const Grid& G) { return find::FinnedFish(G, 3, false); }},
    {Technique::SashimiSwordfish, "sashimi-swordfish", VINTREL_TEXT("steps", "Sashimi Swordfish"),
     5.1, [](const Grid& G) { return find::FinnedFish(G, 3, true); }},
    {Technique::FinnedJellyfish, "finned-jellyfish", VINTREL_TEXT("steps", "Finned Jellyfish"), 5.5,
     [](const Grid& G) { return find::FinnedFish(G, 4, false); }},
    {Technique::SashimiJellyfish, "sashimi-jellyfish", VINTREL_TEXT("steps", "Sashimi Jellyfish"),
     5.6, [](const Grid& G) { return find::FinnedFish(G, 4, true); }},
    {Technique::FrankenFish, "franken-fish", VINTREL_TEXT("steps", "Franken fish"), 5.7,
     [](const Grid& G) {
         for (const int Size : {2, 3, 4})
             if (auto Found = find::FrankenFish(G, Size))
                 return Found;
         return std::optional<Step>();
     }},
    {Technique::SueDeCoq, "sue-de-coq", VINTREL_TEXT("steps", "Sue de Coq"), 5.0, find::SueDeCoq},
    {Technique::SimpleColouring, "simple-colouring", VINTREL_TEXT("steps", "Simple colouring"), 4.8,
     find::SimpleColouring},
    {Technique::XChain, "x-chain", VINTREL_TEXT("steps", "X-chain"), 6.2, find::XChain},
    {Technique::XYChain, "xy-chain", VINTREL_TEXT("steps", "XY-chain"), 6.4, find::XYChain},
    {Technique::Aic, "aic", VINTREL_TEXT("steps", "AIC"), 6.6,
     [](const Grid& G) { return find::Aic(G, find::Reach::Candidates); }},
    {Technique::GroupedAic, "grouped-aic", VINTREL_TEXT("steps", "Grouped AIC"), 7.0,
     [](const Grid& G) { return find::Aic(G, find::Reach::Groups); }},
    {Technique::AlsXz, "als-xz", VINTREL_TEXT("steps", "ALS-XZ"), 7.2, find::AlsXz},
    {Technique::AlsXyWing, "als-xy-wing", VINTREL_TEXT("steps", "ALS-XY-Wing"), 7.4,
     find::AlsXyWing},
    {Technique::AlsChain, "als-chain", VINTREL_TEXT("steps", "ALS chain"), 7.5,
     [](const Grid& G) { return find::Aic(G, find::Reach::Sets); }},
    {Technique::Templates, "templates", VINTREL_TEXT("steps", "Templates"), 7.6, find::Templates},
    {Technique::ForcingChain, "forcing-chain", VINTREL_TEXT("steps", "Forcing chain"), 8.0,
     find::Forcing},
}};

constexpr bool InEnumOrder() {
    for (std::size_t I = 0; I < Table.size(); ++I)
        if (static_cast<std::size_t>(Table[I].Kind) != I)
            return false;
    return true;
}
static_assert(InEnumOrder(), "the table lists the techniques in the order of the enum");

const Entry& Of(Technique Kind) {
    return Table[static_cast<std::size_t>(Kind)];
}

} // namespace

std::string_view Name(Technique Kind) {
    return Of(Kind).Name;
}

const char* Title(Technique Kind) {
    return Of(Kind).Title;
}

double Score(Technique Kind) {
    return Of(Kind).Score;
}

std::optional<Technique> TechniqueNamed(std::string_view Name) {
    for (const Entry& E : Table)
        if (E.Name == Name)
            return E.Kind;
    return std::nullopt;
}

std::optional<Step> Find(Technique Kind, const Grid& G) {
    if (G.Solved() || !find::Dead(G).Empty())
        return std::nullopt;
    return Of(Kind).Find(G);
}

std::optional<Step> Next(const Grid& G, bool Unique) {
    if (G.Solved() || !find::Dead(G).Empty())
        return std::nullopt;
    for (const Entry& E : Table)
        if (!E.NeedsUnique || Unique)
            if (std::optional<Step> S = E.Find(G))
                return S;
    return std::nullopt;
}

Path Solve(Grid G, bool Unique) {
    Path Out;
    while (const std::optional<Step> S = Next(G, Unique)) {
        if (Out.Steps.empty() || Score(S->Kind) > Score(Out.Hardest))
            Out.Hardest = S->Kind;
        Out.Total += Score(S->Kind);
        G.Apply(*S);
        Out.Steps.push_back(*S);
    }
    Out.Solved = G.Solved();
    return Out;
}

std::string_view Level(double Rating) {
    return Rating <= 2.5   ? "easy"
           : Rating <= 4.0 ? "medium"
           : Rating <= 6.0 ? "hard"
           : Rating <= 7.5 ? "expert"
                           : "extreme";
}

const char* LevelTitle(double Rating) {
    return Rating <= 2.5   ? VINTREL_TEXT("steps", "easy")
           : Rating <= 4.0 ? VINTREL_TEXT("steps", "medium")
           : Rating <= 6.0 ? VINTREL_TEXT("steps", "hard")
           : Rating <= 7.5 ? VINTREL_TEXT("steps", "expert")
                           : VINTREL_TEXT("steps", "extreme");
}

std::string Results(const Step& S) {
    std::string Out;
    auto Add = [&](const Candidate& C, char Sign) {
        if (!Out.empty())
            Out += ' ';
        Out += 'r' + Num(RowOf(C.Cell) + 1) + 'c' + Num(ColumnOf(C.Cell) + 1) + Sign + Num(C.Digit);
    };
    for (const Candidate& P : S.Placements)
        Add(P, '=');
    for (const Candidate& E : S.Eliminations)
        Add(E, '-');
    return Out;
}

} // namespace steps
