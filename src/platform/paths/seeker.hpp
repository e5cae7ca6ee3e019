// Asks for routes around the solid colliders of the scene, one at a time.
#pragma once

#include <optional>

#include "platform/paths/grid_search.hpp"
#include "platform/scene/binding.hpp"

namespace razmgah {

class Seeker : public Component {
public:
    static void describe(Schema<Seeker>& schema);

    void update() override;

    bool idle() const { return !request_; }
    // Answers in the next frame. A request that is still open is dropped.
    void request(Vec2 from, Vec2 to, std::function<void(const Route&)> on_complete);

    LayerMask obstacles;
    float cell_size = 1;
    float range = 12;  // an end point that lies farther away is an error

private:
    struct Request {
        Vec2 from, to;
        std::function<void(const Route&)> on_complete;
    };

    bool is_blocked(Vec2 cell_center) const;

    std::optional<Request> request_;
};

}  // namespace razmgah
