/*
 * Names the display classes and their shared pointers for headers that need no full definitions.
 */
#pragma once

#include <memory>

namespace pendrake {

class Clip;
class Node;
class Sprite;
class Stage;
class TextField;

using ClipPtr = std::shared_ptr<Clip>;
using NodePtr = std::shared_ptr<Node>;
using SpritePtr = std::shared_ptr<Sprite>;
using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace pendrake
