// The settings file: what differs from one installation to another, and is no part of a player's save.
#pragma once

#include "platform/content/node.hpp"

namespace razmgah {

// content/settings.yaml with each setting that `changes` names replaced. Throws ContentError for a faulty one.
Node settings_with(const Node& changes);
// The same with the changes of a file; an empty path changes nothing.
Node load_settings(const std::string& path);

}  // namespace razmgah
