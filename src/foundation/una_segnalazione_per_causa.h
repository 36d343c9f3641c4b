#pragma once
// While one lives, an internal error already reported is not reported again: a
// calculation that meets one cause many times shows it once.
class UnaSegnalazionePerCausa {
public:
    UnaSegnalazionePerCausa();
    ~UnaSegnalazionePerCausa();
    UnaSegnalazionePerCausa(const UnaSegnalazionePerCausa&) = delete;
    UnaSegnalazionePerCausa& operator=(const UnaSegnalazionePerCausa&) = delete;

private:
    bool esterna_;  // an enclosing one already keeps the reports
};
