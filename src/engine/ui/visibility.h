#pragma once

// What the eye gets of what is drawn, as shares from 0 to 1. The backdrops, the inspection of the
// screen and the drive's checks all judge by these, so they must agree: how they relate is checked
// below.

namespace hx::Visibility {

/// A graphic drawn fainter than this is not seen at all.
inline constexpr float kFaintestSeen = 0.02f;
/// The share of a panel beneath another panel's backdrop that still shows through the one on top.
inline constexpr float kShowThrough = 0.02f;
/// A backdrop fainter than this dims nothing worth counting, as an input blocker's does not.
inline constexpr float kFaintestBackdrop = 0.05f;
/// A text of which less than this shows through what lies over it cannot be read; a veil that
/// leaves a quarter of what it covers, as one popup's does, leaves it legible.
inline constexpr float kLegible = 0.05f;
/// A control of which less than this shows, dimmed by a veil, is out of use rather than covered.
inline constexpr float kInUse = 0.5f;

// A panel under another panel's backdrop cannot be read beside it.
static_assert(kShowThrough < kLegible);
// What shows through a backdrop is still drawn, so that it is found, and found covered.
static_assert(kFaintestSeen <= kShowThrough);
// A backdrop that counts is one that is seen.
static_assert(kFaintestSeen <= kFaintestBackdrop);
// A backdrop too faint to count leaves what it lies over readable and in use.
static_assert(1 - kFaintestBackdrop >= kInUse && kInUse > kLegible);

}  // namespace hx::Visibility
