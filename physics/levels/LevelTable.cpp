// The table of levels and the dispatch from a box and stage to the level function that builds it.

#include "physics/levels/LevelTable.h"

#include "physics/b2Element.h"

namespace levels {

namespace {

// Two-letter aliases for the covers column of the table, private to this source file. A row lists
// them in queue order and repeats one for each further piece: {TY, WB, WB} is a tyre followed by
// two wooden boxes, three pieces in all.
constexpr CoverPiece WB = CoverPiece::WoodBox;
constexpr CoverPiece W2 = CoverPiece::WoodBoxNamed;
constexpr CoverPiece B2 = CoverPiece::BarrelNamed;
constexpr CoverPiece DR = CoverPiece::Drum;
constexpr CoverPiece TY = CoverPiece::Tyre;
constexpr CoverPiece T2 = CoverPiece::TyreNamed;
constexpr CoverPiece TS = CoverPiece::TriangleStatic;
constexpr CoverPiece TD = CoverPiece::TriangleDynamic;

// box, stage, level function, machines with a motor, covers
const std::vector<Level> kLevels = {
    {0, 1, &b2Element::showLevel1, 0, {WB}},
    {0, 2, &b2Element::showLevel2, 0, {DR, WB}},
    {0, 3, &b2Element::showLevel3, 0, {WB}},
    {0, 4, &b2Element::showLevel4, 0, {TY, WB}},
    {0, 5, &b2Element::showLevel5, 0, {TY, WB, WB}},
    {0, 6, &b2Element::showLevel6, 0, {TY}},
    {0, 7, &b2Element::showLevel7, 0, {TY, DR, TY}},
    {0, 8, &b2Element::showLevel8, 0, {WB, DR, TY}},
    {0, 9, &b2Element::showLevel9, 0, {TY, TY, TY}},
    {0, 10, &b2Element::showLevel10, 0, {TY, TY, TY, TY, WB}},
    {0, 11, &b2Element::showLevel11, 0, {TY, TY, TY, DR}},
    {0, 12, &b2Element::showLevel12, 0, {TY, TY, WB}},
    {0, 13, &b2Element::showLevel13, 0, {DR, TY}},
    {0, 14, &b2Element::showLevel14, 1, {TY, TY}},
    {0, 15, &b2Element::showLevel15, 0, {TY, TY, TY, TY}},
    {0, 16, &b2Element::showLevel16, 0, {TY, WB, TY}},
    {0, 17, &b2Element::showLevel17, 0, {TY, TY, WB}},
    {0, 18, &b2Element::showLevel18, 1, {TY, DR, TY, DR}},
    {0, 19, &b2Element::showLevel19, 0, {TY, TY, WB}},
    {0, 20, &b2Element::showLevel20, 0, {DR, TY, TY}},

    {1, 1, &b2Element::showLevel21, 0, {W2, B2, W2}},
    {1, 2, &b2Element::showLevel22, 0, {TS, TS, TS}},
    {1, 3, &b2Element::showLevel23, 0, {DR, T2, T2}},
    {1, 4, &b2Element::showLevel24, 1, {T2, T2, DR}},
    {1, 5, &b2Element::showLevel25, 0, {W2, W2, T2, T2, W2}},
    {1, 6, &b2Element::showLevel26, 0, {T2, T2, T2, T2}},
    {1, 7, &b2Element::showLevel27, 0, {T2, T2, T2, T2}},
    {1, 8, &b2Element::showLevel28, 1, {W2, T2, W2}},
    {1, 9, &b2Element::showLevel29, 0, {T2, T2, T2}},
    {1, 10, &b2Element::showLevel30, 0, {W2, B2, T2, T2}},
    {1, 11, &b2Element::showLevel31, 0, {W2, B2, T2, W2}},
    {1, 12, &b2Element::showLevel32, 0, {T2, T2, TD}},
    {1, 13, &b2Element::showLevel33, 0, {T2, T2, T2, T2, T2, TD, TD}},
    {1, 14, &b2Element::showLevel34, 0, {T2, T2, DR}},
    {1, 15, &b2Element::showLevel35, 0, {T2, T2, T2, T2, T2, DR}},
    {1, 16, &b2Element::showLevel36, 0, {TD, TD, T2, TD, W2}},
    {1, 17, &b2Element::showLevel37, 1, {T2, T2, T2, W2}},
    {1, 18, &b2Element::showLevel38, 0, {T2, W2, W2, T2, DR}},
    {1, 19, &b2Element::showLevel39, 0, {DR, T2, T2}},
    {1, 20, &b2Element::showLevel40, 1, {T2, W2, T2, W2}},
};

} // namespace

// Hands out the table itself, not a copy. It is filled during static initialisation, so another
// file's static initialiser must not rely on it. Being const it never resizes, so pointers to its
// rows stay valid while the program runs.
const std::vector<Level>& all() { return kLevels; }

const char* coverName(CoverPiece kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // without a name.
    switch (kind) {
    case CoverPiece::WoodBox: return "wood-box";
    case CoverPiece::WoodBoxNamed: return "wood-box-2";
    case CoverPiece::BarrelNamed: return "barrel-2";
    case CoverPiece::Drum: return "drum";
    case CoverPiece::Tyre: return "tyre";
    case CoverPiece::TyreNamed: return "tyre-2";
    case CoverPiece::TriangleStatic: return "triangle-static";
    case CoverPiece::TriangleDynamic: return "triangle";
    }
    // Reached only by a value that matches no case, such as an integer cast to CoverPiece.
    return "unknown";
}

const Level* byNumber(int number)
{
    // The check has to precede the subtraction: 0 would give -1, which turns into a huge index as
    // size_t, and operator[] does not check bounds.
    if (number < 1 || number > shape::kLevelCount) return nullptr;
    // A row is found by position alone, so number 31 reads index 30, the row of box 1, stage 11.
    // Rows must stay in order without gaps, as their box and stage fields are not compared here.
    return &kLevels[static_cast<size_t>(number - 1)];
}

const Level* find(int box, int stage) { return byNumber(shape::levelNumber(box, stage)); }

} // namespace levels

void b2Element::showLevel(int box, int stage)
{
    const levels::Level* level = levels::find(box, stage);
    // The null test comes first because laidOut() reads the row. Either way out leaves the world
    // untouched; past this point build is non-null, which the member-pointer call needs.
    if (!level || !level->laidOut()) return;
    (this->*level->build)();
}
