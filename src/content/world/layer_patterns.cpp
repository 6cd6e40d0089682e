#include "content/world/layer_patterns.h"

#include <algorithm>
#include <array>

namespace content {
namespace {

using Grade = std::array<std::string_view, 8>;

// The ball is about a cell and a third wide. From grade to grade the gaps narrow, and the deadly
// cells multiply and creep up to the gaps' edges. Each pattern opens with a gap, so that hand-made
// levels can line the gaps up, and keeps a stretch of at least three plain cells to wait on.
constexpr std::array<Grade, 6> kGrades{{
    {
        "......==================",
        "......========c=========",
        "......========XX========",
        ".....=======.....=======",
        "......=====c====XX======",
        ".....=========XX========",
        "......======XX====c=====",
        ".....====c====XX========",
    },
    {
        ".....=======XXX=========",
        ".....====XX=====XX======",
        ".....=====c=====XXX=====",
        "....====XX====....======",
        ".....======XXXX====c====",
        ".....===XX=====c========",
        "....==========XXX=======",
        ".....=====k====XX=======",
    },
    {
        "....====XXX=====XX======",
        "....XX=======c=====XX===",
        "....=====XXXX====c======",
        "....===XX===....===XX===",
        "....======XXX=========XX",
        ".....===XXX==c===XXX====",
        "....====XX====d===XX====",
        "....==XX======XXX=======",
    },
    {
        "....XX=====XXX=====XX===",
        "....====XXXX==c==XXX====",
        "....===XXX====XXX=====XX",
        "...====XXX===...===XXX==",
        "....XXX====c====XXXX====",
        "....==XX====XX====XX====",
        "....=====XXXXX==k=====XX",
        "...=====XXX=====XXX==c==",
    },
    {
        "....XX====XXXX====c===XX",
        "...====XXXX====XXXX=====",
        "...XXX====XXX==c==XXX===",
        "...===XXXX===...XXX=====",
        "....XXXX==d==XXXX=====XX",
        "...====XXXXXX==c====XXX=",
        "...XX====XX====XX=====XX",
        "....===XXXXX====XXXXX===",
    },
    {
        "...XXX====XXXXX====XXXXX",
        "...XX===XXXX=c=XXXX===XX",
        "...====XXXXXXXXXX==k==XX",
        "...XXXX====...XXXXX=====",
        "...XXX==d=XXXXXX====XXXX",
        "...===XXXXX===XXXXX===XX",
        "...XXXXX====XXXX==c=XXXX",
        "...XX====XXXXXXXX====XXX",
    },
}};

constexpr bool IsPlayable(std::string_view pattern) {
  return pattern.size() == kCellsPerLayer && pattern.starts_with("...") &&
         pattern.find("===") != pattern.npos;
}
static_assert(std::ranges::all_of(kGrades, [](const Grade& grade) {
  return std::ranges::all_of(grade, IsPlayable);
}));

}  // namespace

std::span<const std::string_view> PatternsOfGrade(int grade) { return kGrades.at(grade - 1); }

}  // namespace content
