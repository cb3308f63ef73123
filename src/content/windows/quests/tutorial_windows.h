#pragma once

namespace tide {

class TutorialScript;

/// The task panel, the chapter title, the cinematic bars, the prompts, and the spotlight with its finger.
/// The windows that the tutorial teaches must be there already.
void AddTutorialWindows(TutorialScript& tutorial);

}  // namespace tide
