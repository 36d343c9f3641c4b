#pragma once
// The variants of the inverted T (family sezTRovescia), which its outline sets from the
// dimensions: which wings it has (both, only the right, only the left or none), whether
// the wings are as tall as the rib (their thickness plus rise equals the height, so the rib
// stands no higher than they do) or lower, and whether they rise toward the rib or lie flat
// (no rise). The section records keep the number: it becomes a variant where a record is
// read and a number where one is written. A number read from a file may name no variant;
// it then belongs to none of the groups below.
#include <cstdint>

enum class SottotipoTRovescia : int32_t {
    // wings as tall as the rib
    aliAlteEntrambeInclinate = 0,
    aliAlteEntrambePiane = 1,
    aliAlteSoloDestraInclinata = 2,
    aliAlteSoloDestraPiana = 3,
    aliAlteSoloSinistraInclinata = 4,
    aliAlteSoloSinistraPiana = 5,
    aliAlteNessuna = 6,
    // wings lower than the rib
    aliBasseEntrambeInclinate = 7,
    aliBasseEntrambePiane = 8,
    aliBasseSoloDestraInclinata = 9,
    aliBasseSoloDestraPiana = 10,
    aliBasseSoloSinistraInclinata = 11,
    aliBasseSoloSinistraPiana = 12,
    aliBasseNessuna = 13,
};

// The numbers order the variants by no measure: a group is named below, never a range.
bool operator<(SottotipoTRovescia, SottotipoTRovescia) = delete;
bool operator<=(SottotipoTRovescia, SottotipoTRovescia) = delete;
bool operator>(SottotipoTRovescia, SottotipoTRovescia) = delete;
bool operator>=(SottotipoTRovescia, SottotipoTRovescia) = delete;

// The variant of an inverted T whose wings are as tall as the rib or not, with a wing on
// the left and on the right or not, and flat wings (no rise) or not. Without wings the
// rise does not count.
constexpr SottotipoTRovescia sottotipoTRovescia(bool alte, bool sinistra, bool destra,
                                                bool piane)
{
    using enum SottotipoTRovescia;
    if (!sinistra && !destra)
        return alte ? aliAlteNessuna : aliBasseNessuna;
    if (sinistra && destra) {
        if (alte)
            return piane ? aliAlteEntrambePiane : aliAlteEntrambeInclinate;
        return piane ? aliBasseEntrambePiane : aliBasseEntrambeInclinate;
    }
    if (destra) {
        if (alte)
            return piane ? aliAlteSoloDestraPiana : aliAlteSoloDestraInclinata;
        return piane ? aliBasseSoloDestraPiana : aliBasseSoloDestraInclinata;
    }
    if (alte)
        return piane ? aliAlteSoloSinistraPiana : aliAlteSoloSinistraInclinata;
    return piane ? aliBasseSoloSinistraPiana : aliBasseSoloSinistraInclinata;
}

constexpr bool alaSinistra(SottotipoTRovescia v)
{
    using enum SottotipoTRovescia;
    switch (v) {
    case aliAlteEntrambeInclinate: case aliAlteEntrambePiane:
    case aliAlteSoloSinistraInclinata: case aliAlteSoloSinistraPiana:
    case aliBasseEntrambeInclinate: case aliBasseEntrambePiane:
    case aliBasseSoloSinistraInclinata: case aliBasseSoloSinistraPiana:
        return true;
    default:
        return false;
    }
}

constexpr bool alaDestra(SottotipoTRovescia v)
{
    using enum SottotipoTRovescia;
    switch (v) {
    case aliAlteEntrambeInclinate: case aliAlteEntrambePiane:
    case aliAlteSoloDestraInclinata: case aliAlteSoloDestraPiana:
    case aliBasseEntrambeInclinate: case aliBasseEntrambePiane:
    case aliBasseSoloDestraInclinata: case aliBasseSoloDestraPiana:
        return true;
    default:
        return false;
    }
}

constexpr bool dueAli(SottotipoTRovescia v) { return alaSinistra(v) && alaDestra(v); }
constexpr bool soloAlaDestra(SottotipoTRovescia v) { return alaDestra(v) && !alaSinistra(v); }
constexpr bool soloAlaSinistra(SottotipoTRovescia v) { return alaSinistra(v) && !alaDestra(v); }

// The rib alone: a rectangle, whatever the wings' heights.
constexpr bool senzaAli(SottotipoTRovescia v)
{
    return v == SottotipoTRovescia::aliAlteNessuna || v == SottotipoTRovescia::aliBasseNessuna;
}

// A wing at least, as tall as the rib: the outline has no re-entrant corner, and its
// stirrups are a rectangle around the rib.
constexpr bool aliAlte(SottotipoTRovescia v)
{
    using enum SottotipoTRovescia;
    switch (v) {
    case aliAlteEntrambeInclinate: case aliAlteEntrambePiane:
    case aliAlteSoloDestraInclinata: case aliAlteSoloDestraPiana:
    case aliAlteSoloSinistraInclinata: case aliAlteSoloSinistraPiana:
        return true;
    default:
        return false;
    }
}

// A wing at least, lower than the rib: the rib stands above the wings.
constexpr bool aliBasse(SottotipoTRovescia v)
{
    return (alaSinistra(v) || alaDestra(v)) && !aliAlte(v);
}

// One of the fourteen variants (a number from a file may be none).
constexpr bool sottotipoNoto(SottotipoTRovescia v)
{
    return aliAlte(v) || aliBasse(v) || senzaAli(v);
}

// Wings that rise toward the rib (their sloping edges are not horizontal).
constexpr bool aliInclinate(SottotipoTRovescia v)
{
    using enum SottotipoTRovescia;
    switch (v) {
    case aliAlteEntrambeInclinate: case aliAlteSoloDestraInclinata:
    case aliAlteSoloSinistraInclinata: case aliBasseEntrambeInclinate:
    case aliBasseSoloDestraInclinata: case aliBasseSoloSinistraInclinata:
        return true;
    default:
        return false;
    }
}

// The outline is a rectangle of four sides: no wing, or wings as tall as the rib and flat.
constexpr bool contornoRettangolare(SottotipoTRovescia v)
{
    return senzaAli(v) || (aliAlte(v) && !aliInclinate(v));
}
