#pragma once

namespace tide {

class LoadingScreen;
class Object;

/// The title over the sea, with the progress bar. It starts hidden, and has no words that need translating.
LoadingScreen& AddLoadingWindow(Object& parent);

}  // namespace tide
