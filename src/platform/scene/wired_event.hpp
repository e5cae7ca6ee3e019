// A list of actions, wired in a content file, that a component fires.
#pragma once

#include <functional>
#include <vector>

namespace razmgah {

class Node;
struct Binding;

// Each action is one line:
//   show OBJECT | hide OBJECT | toggle OBJECT | destroy OBJECT
//   spawn TEMPLATE [at OBJECT | in OBJECT]
//   play SOUND
//   OBJECT:Type.operation [ARGUMENT]      on that object's component
//   OBJECT:Type.field = VALUE
//   Type.operation [ARGUMENT]             on this object or its nearest parent with such a component; if there is
//   Type.field = VALUE                    none, on the one found by type at the moment of firing
// An action whose target is gone does nothing.
class WiredEvent {
public:
    // Runs the actions at once, in order.
    void fire() const;
    bool empty() const { return actions_.empty(); }

    // One action, or a list of them; lists inside the list are flattened.
    friend void read(const Node& node, WiredEvent& event, const Binding& binding);

private:
    std::vector<std::function<void()>> actions_;
};

}  // namespace razmgah
