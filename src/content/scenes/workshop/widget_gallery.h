#pragma once

namespace tide {

class Object;

/// A window named "WidgetGallery" with every widget of the kit at work. It starts hidden.
Object& AddWidgetGallery(Object& parent);

}  // namespace tide
