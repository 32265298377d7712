#pragma once
// Test set-up and generation as the pages run them: generation shows
// nothing itself, so each refusal it gives back is told here with "O.K."
// alone, and each question asked with "O.K." and Cancel, in the order and
// with the texts generation gives.

namespace Generation {

// Start's checks, counts and questions (VerbTestData::GetTestDataInit):
// after each O.K. set-up runs again with the answer. False after a refusal
// (told) or a Cancel.
bool SetUp();

// A new activity from the last set-up (VerbTestData::GetTestDataMain).
// False after a refusal (told); the activity on show then stays.
bool NewActivity();

} // namespace Generation
