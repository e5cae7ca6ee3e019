// The bar of a timed story level: it fills step by step, and when it is full the fighter dies.
#pragma once

#include "platform/scene/binding.hpp"

namespace razmgah {

class Image;
class playermovement;

class runmission : public Component {
public:
    static void describe(Schema<runmission>& schema);

    // The difficulty stretches or shortens the steps, and the filling begins.
    void start() override;
    void update() override;

    Ref<Image> filldead;     // the bar; it fills from its scene value up to 1
    Ref<playermovement> pl;  // the fighter, once the bar is full
    float a = 2;             // seconds between two steps
    float b = 0.017F;        // fill added by a step

private:
    TimedRoutine fill();
};

}  // namespace razmgah
