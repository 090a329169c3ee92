#pragma once
// The green-energy talk and question, as keys of the game's tables. A key may have a touch wording under
// `<key>.touch`.
namespace filiz::green_energy_texts {

inline constexpr const char* kEngineer = "energy.green.engineer";  ///< the speaker's name
inline constexpr const char* kTalk = "energy.green.talk";          ///< the prompt beside the engineer
/// The talk, in order; its last line leads to the question.
inline constexpr const char* kLines[] = {"energy.green.line.1", "energy.green.line.2", "energy.green.line.3",
                                         "energy.green.line.4", "energy.green.line.5", "energy.green.line.6"};
inline constexpr const char* kQuestion = "energy.green.question";
inline constexpr const char* kRightAnswer = "energy.green.answer.wind_and_sun";
inline constexpr const char* kWrongAnswers[] = {"energy.green.answer.coal", "energy.green.answer.oil"};

/// Every key above, for the check that each language has them.
inline constexpr const char* kAll[] = {kEngineer, kTalk,        kLines[0],        kLines[1],
                                       kLines[2], kLines[3],    kLines[4],        kLines[5],
                                       kQuestion, kRightAnswer, kWrongAnswers[0], kWrongAnswers[1]};

}  // namespace filiz::green_energy_texts
