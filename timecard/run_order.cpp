#include "timecard/run_order.h"

#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define TARVELO_BYTE_SHUFFLE 1
#endif

namespace {

// Each time less its predecessor: the high bit of a difference is set only when a time goes back,
// since both are below 0x80000000. Written out as one expression per line, so that no loop is left
// for the compiler to keep.
template <size_t... Line>
bool EachFollowsItsPredecessor(const char* run, std::index_sequence<Line...>)
{
    return (((ReadRunKey(run, Line + 1) - ReadRunKey(run, Line)) | ...) & 0x80000000u) == 0;
}

#ifdef TARVELO_BYTE_SHUFFLE

// The times of lines 2j and 2j + 1 lie in the sixteen bytes from line 2j on, at bytes 0-3 and 7-10;
// the shuffle puts them, their bytes turned round so that they compare as numbers, into the
// block's first two 32-bit lanes. From the last pair on that would read past the run: the sixteen
// bytes two earlier are read instead, the times at 2-5 and 9-12.
__attribute__((target("ssse3"))) __m128i LoadTimePair(const char* run, size_t pair)
{
    const bool last = pair == kRunLines / 2 - 1;
    const char* const from = run + pair * 2 * kRunLineBytes - (last ? 2 : 0);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i pick = last ? _mm_setr_epi8(5, 4, 3, 2, 12, 11, 10, 9, -1, -1, -1, -1, -1, -1, -1, -1)
                              : _mm_setr_epi8(3, 2, 1, 0, 10, 9, 8, 7, -1, -1, -1, -1, -1, -1, -1, -1);
    return _mm_shuffle_epi8(bytes, pick);
}

bool DetectByteShuffle()
{
    // The compiler's own detection runs before main; asking it again makes the answer right even
    // for a caller that runs earlier.
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}

#endif

}  // namespace

bool RunTimesAscendPlain(const char* run)
{
    return EachFollowsItsPredecessor(run, std::make_index_sequence<kRunLines - 1>());
}

#ifdef TARVELO_BYTE_SHUFFLE

// Four times a block: each block against the same block moved on by one time.
__attribute__((target("ssse3"))) bool RunTimesAscendShuffled(const char* run)
{
    const __m128i times0 = _mm_unpacklo_epi64(LoadTimePair(run, 0), LoadTimePair(run, 1));
    const __m128i times1 = _mm_unpacklo_epi64(LoadTimePair(run, 2), LoadTimePair(run, 3));
    const __m128i times2 = _mm_unpacklo_epi64(LoadTimePair(run, 4), LoadTimePair(run, 5));
    const __m128i times3 = _mm_unpacklo_epi64(LoadTimePair(run, 6), LoadTimePair(run, 7));
    const __m128i next0 = _mm_alignr_epi8(times1, times0, 4);
    const __m128i next1 = _mm_alignr_epi8(times2, times1, 4);
    const __m128i next2 = _mm_alignr_epi8(times3, times2, 4);
    // The last time has no next: its lane is left out.
    const __m128i next3 = _mm_alignr_epi8(times3, times3, 4);
    const __m128i comparedLanes = _mm_setr_epi32(-1, -1, -1, 0);
    // The times are below 0x80000000, so comparing them as signed numbers is right.
    const __m128i back = _mm_or_si128(
        _mm_or_si128(_mm_cmpgt_epi32(times0, next0), _mm_cmpgt_epi32(times1, next1)),
        _mm_or_si128(_mm_cmpgt_epi32(times2, next2), _mm_and_si128(_mm_cmpgt_epi32(times3, next3), comparedLanes)));
    return _mm_movemask_epi8(back) == 0;
}

bool HasByteShuffle()
{
    static const bool has = DetectByteShuffle();
    return has;
}

#else

bool RunTimesAscendShuffled(const char* run)
{
    return RunTimesAscendPlain(run);
}

bool HasByteShuffle()
{
    return false;
}

#endif

RunOrderCheck ChooseRunOrderCheck()
{
    return HasByteShuffle() ? RunTimesAscendShuffled : RunTimesAscendPlain;
}
