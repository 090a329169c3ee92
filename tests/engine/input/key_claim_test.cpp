// A claimed key belongs to its latest claimant alone, and one press never reaches two readers.
#include <gtest/gtest.h>

#include "engine/input/input.h"

using namespace engine;

namespace {

void PressEscape(Input& in) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = Key::Escape;
    in.Push(e);
    e.type = InputEvent::Type::KeyUp;
    in.Push(e);
    in.BeginFrame(0.016f);
}

TEST(KeyClaim, TheLatestClaimantAloneReadsTheKeyAndLettingGoSpendsThatFramesPress) {
    Input in;
    const int closeUp = 0, board = 0;
    in.ClaimKey(Key::Escape, &closeUp);
    in.ClaimKey(Key::Escape, &board);
    PressEscape(in);
    EXPECT_FALSE(in.GetKeyDown(Key::Escape)) << "everyone else sees nothing";
    EXPECT_FALSE(in.GetKey(Key::Escape));
    EXPECT_FALSE(in.AnyKeyDown());
    EXPECT_FALSE(in.ClaimedKeyDown(Key::Escape, &closeUp)) << "under a later claim";
    EXPECT_TRUE(in.ClaimedKeyDown(Key::Escape, &board));

    // The board closes on this press: the press is not handed down to the close-up or to anyone.
    in.ReleaseKey(Key::Escape, &board);
    EXPECT_FALSE(in.ClaimedKeyDown(Key::Escape, &closeUp));
    in.ReleaseKey(Key::Escape, &closeUp);
    EXPECT_FALSE(in.GetKeyDown(Key::Escape));

    in.BeginFrame(0.016f);
    PressEscape(in);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape)) << "the next press is everyone's again";
    EXPECT_FALSE(in.ClaimedKeyDown(Key::Escape, &board));
}

TEST(KeyClaim, TypingWinsOverAClaimAndOtherKeysStayFree) {
    Input in;
    const int owner = 0;
    in.ClaimKey(Key::Escape, &owner);
    in.ClaimKey(Key::Escape, &owner);  // twice is once
    in.SetTextFocus(true);
    PressEscape(in);
    EXPECT_FALSE(in.ClaimedKeyDown(Key::Escape, &owner));
    in.SetTextFocus(false);

    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = Key::E;
    in.Push(e);
    in.BeginFrame(0.016f);
    EXPECT_TRUE(in.GetKeyDown(Key::E));
    in.ReleaseKey(Key::Escape, &owner);
    in.BeginFrame(0.016f);
    PressEscape(in);
    EXPECT_TRUE(in.GetKeyDown(Key::Escape)) << "one release undoes a repeated claim";
}

}  // namespace
