// Eases, the Catmull-Rom path and every tween kind: where each one stands halfway and at its end,
// absolute and relative, on the fixed clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <string>
#include <vector>

#include "engine/core/ColorTarget.hpp"
#include "engine/core/FixedStepDriver.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/CatmullRomPath.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"

namespace corvane {
namespace {

// Absolute and per component, so it suits values of a few units. Points sampled from a path get a
// looser 1e-3 instead.
constexpr float kTolerance = 1e-4f;

// The smallest colour target a tween can drive: setColor only stores, so the tests read the last
// written colour straight from the public field. Values above one pass through unchanged, which
// the alpha case below depends on.
class Tint : public Component, public ColorTarget {
public:
    Color color() const override { return value; }
    void setColor(const Color& c) override { value = c; }
    Color value = {0.2f, 0.4f, 0.6f, 1};
};

// Every component has to be inside the tolerance by itself; an error on one axis is not averaged
// away by the other two.
bool near(const glm::vec3& a, const glm::vec3& b, float tolerance = kTolerance) {
    return glm::all(glm::epsilonEqual(a, b, tolerance));
}
bool near(const Color& a, const Color& b) { return glm::all(glm::epsilonEqual(a.vec(), b.vec(), kTolerance)); }
// Same rotation, either sign of the quaternion.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::fabs(glm::dot(a, b)) > 1 - 1e-5f; }

// Text for failure messages only; the comparisons work on the numbers, never on this rounded form.
std::string show(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// An ease maps progress 0..1 to a fraction of the way from start to end. The ends must be hit on
// every curve, while the value at 0.5 tells the curves apart.
TEST(TweenEase, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        Ease ease;
        // Expected output at input 0.5, for example 0.5 * 0.5 = 0.25 for InQuad and 1 - 0.25 =
        // 0.75 for OutQuad. OutBack is already past 1 there, so results must not be clamped to
        // 0..1.
        double half;
    };
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5},     {Ease::InQuad, 0.25},   {Ease::OutQuad, 0.75},      {Ease::InOutQuad, 0.5},
        {Ease::OutCubic, 0.875}, {Ease::InOutSine, 0.5}, {Ease::OutBack, 1.0876975},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // Near zero this comparison leaves practically no slack: a rounding residue of 2e-16 at
        // input 0 would fail. The midpoint below gets a real tolerance.
        EXPECT_DOUBLE_EQ(evaluateEase(c.ease, 0), 0);
        EXPECT_DOUBLE_EQ(evaluateEase(c.ease, 1), 1);
        EXPECT_NEAR(evaluateEase(c.ease, 0.5), c.half, 1e-6);
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(TweenPath, PassesThroughEveryPointAtEvenSpeed) {
    // Evenly spaced points on a line: constant speed puts each one at its share of the length.
    CatmullRomPath line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    // The length comes out within a tolerance rather than exact, and so do the inner points below;
    // only the end is held to equality.
    EXPECT_NEAR(line.length(), 4, 1e-3);
    EXPECT_TRUE(near(line.at(0.25), {1, 0, 0}, 1e-3f)) << show(line.at(0.25));
    // The segments are 1, 1 and 2 long, so half of the total length 4 is x = 2. Giving each
    // segment an equal share of time would put the halfway point in the middle of the second one,
    // near x = 1.5.
    EXPECT_TRUE(near(line.at(0.5), {2, 0, 0}, 1e-3f)) << show(line.at(0.5));
    // Compared without tolerance: a tween on a path has to finish on the given point itself, not
    // on a sample close to it.
    EXPECT_EQ(line.at(1), glm::vec3(4, 0, 0)) << "the end is exact";

    // Three points that are not in line, to show that the curve does not cut the corner at (1, 1,
    // 0).
    CatmullRomPath bend({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    float best = 1e9f;
    // Keeps the smallest distance to the middle point over 1001 samples. The curve is at least
    // 2.83 long, so neighbouring samples lie about 0.003 apart and the nearest one falls within
    // roughly 0.0015 of any point on it, just under the 2e-3 limit.
    for (int i = 0; i <= 1000; ++i) best = std::fmin(best, glm::distance(bend.at(i / 1000.0), glm::vec3(1, 1, 0)));
    EXPECT_LT(best, 2e-3f) << "the curve goes through the middle point";
}

// One object (child of a parent that is moved, turned and scaled) and a tint on it.
class TweenKinds : public ::testing::Test {
public:
    // The parent's quarter turn sends local (1, 2, 3) to (3, 2, -1), and its position adds 10 on
    // x, so the object starts at world (13, 2, -1). The world-space cases below are worked out
    // from that point, and local and world results differ enough to show a mix-up.
    void SetUp() override {
        parent->transform().setLocalPosition({10, 0, 0});
        parent->transform().setLocalEulerAngles({0, 90, 0});
        t.setLocalPosition({1, 2, 3});
        tint = object->addComponent<Tint>();
    }
    // Plays `tween` alone for `seconds` (whole frames).
    SequenceRef play(TweenPtr tween, double seconds) {
        auto seq = Sequence::create(&world);
        seq->append(std::move(tween));
        // The clock has already run when this returns, so a tween no longer than `seconds` is
        // finished and the caller can check its end value at once.
        driver.advance(seconds);
        return seq;
    }

    // Members are built in declaration order: the driver, both objects and the transform reference
    // all need the world, so it has to stay first. It is also destroyed last.
    World world;
    FixedStepDriver driver{world};
    GameObject* parent = world.createObject("Parent");
    GameObject* object = world.createObject("Object", parent);
    Transform& t = object->transform();
    // Filled in SetUp, because the component is added to the finished object.
    Tint* tint = nullptr;
};

// Runs each case from the same start pose through one second and checks it twice. The halfway
// check shows the route, which the end value alone cannot: two rotations can end alike and still
// turn different ways.
TEST_F(TweenKinds, EachKindHalfwayAndAtTheEnd) {
    struct Case {
        std::string name;
        std::function<TweenPtr(TweenKinds&)> make;          // over 1 s, linear
        std::function<std::string(TweenKinds&)> half, end;  // empty when it holds
    };
    // The checks return text instead of a bool, so that a failing EXPECT_EQ against the empty
    // string prints both the value found and the one wanted.
    auto expectVec = [](glm::vec3 got, glm::vec3 want) {
        return near(got, want) ? std::string() : show(got) + " != " + show(want);
    };
    auto expectColor = [](Color got, Color want) {
        return near(got, want) ? std::string() : got.hex() + " != " + want.hex();
    };
    // Compares rotations, not angles: 540 and 180 degrees of yaw are the same orientation but
    // would differ as Euler numbers.
    auto expectRotation = [](glm::quat got, glm::vec3 wantEuler) {
        return sameRotation(got, eulerToQuat(wantEuler)) ? std::string()
                                                         : show(quatToEuler(got)) + " != " + show(wantEuler);
    };
    const std::vector<Case> cases = {
        {"world move: the parent's turn does not bend the path",
         [](TweenKinds& f) {
             // From (13, 2, -1) to (20, 0, 0) the midpoint is (16.5, 1, -0.5), on a straight line
             // in world space although the object hangs under a turned parent.
             return tween::move(f.t, {20, 0, 0}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) { return expectVec(f.t.position(), (glm::vec3(13, 2, -1) + glm::vec3(20, 0, 0)) / 2.f); },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {20, 0, 0});
         }},
        {"local move",
         [](TweenKinds& f) {
             return tween::localMove(f.t, {3, 2, 1}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {2, 2, 2});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {3, 2, 1});
         }},
        {"local y alone", [](TweenKinds& f) { return tween::localMoveAxis(f.t, tween::Axis::Y, 4, 1, Ease::Linear); },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {1, 3, 3});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {1, 4, 3});
         }},
        {"world x alone", [](TweenKinds& f) { return tween::moveAxis(f.t, tween::Axis::X, 15, 1, Ease::Linear); },
         [&](TweenKinds& f) {
             // World x runs from 13 to 15. Under the turned parent world x is 10 plus local z, so
             // the change lands in local z while world y and z have to stay put.
             return expectVec(f.t.position(), {14, 2, -1});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {15, 2, -1});
         }},
        {"world rotation to, the short way across 0",
         [](TweenKinds& f) {
             // Set while the tween is being built, after the loop has reset the pose, so that the
             // step starts from 350 degrees.
             f.t.setEulerAngles({0, 350, 0});
             return tween::rotate(f.t, {0, 30, 0}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             // From 350 to 30 is 40 degrees across zero, so half of it is 350 + 20 = 370, which is
             // 10. The long way back would stand at 190 here.
             return expectRotation(f.t.rotation(), {0, 10, 0});
         },
         [&](TweenKinds& f) {
             return expectRotation(f.t.rotation(), {0, 30, 0});
         }},
        {"local rotation to",
         [](TweenKinds& f) {
             return tween::localRotate(f.t, {0, 0, 90}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectRotation(f.t.localRotation(), {0, 0, 45});
         },
         [&](TweenKinds& f) {
             return expectRotation(f.t.localRotation(), {0, 0, 90});
         }},
        {"world rotation by more than a turn",
         [](TweenKinds& f) {
             return tween::rotateBy(f.t, {0, 450, 0}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             // The parent's turn gives a starting world yaw of 90. The 450 degrees must not be
             // reduced to 90, which would put the halfway yaw at 135 instead of 315.
             return expectRotation(f.t.rotation(), {0, 90 + 225, 0});
         },
         [&](TweenKinds& f) {
             // 540 is the same orientation as 180, which a reduced turn of 90 would reach as well;
             // only the halfway check tells the two apart.
             return expectRotation(f.t.rotation(), {0, 90 + 450, 0});
         }},
        {"local rotation by",
         [](TweenKinds& f) {
             return tween::localRotateBy(f.t, {0, 0, -90}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectRotation(f.t.localRotation(), {0, 0, -45});
         },
         [&](TweenKinds& f) {
             return expectRotation(f.t.localRotation(), {0, 0, -90});
         }},
        {"uniform scale", [](TweenKinds& f) { return tween::scale(f.t, 3.f, 1, Ease::Linear); },
         [&](TweenKinds& f) {
             return expectVec(f.t.localScale(), {2, 2, 2});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localScale(), {3, 3, 3});
         }},
        {"vector scale", [](TweenKinds& f) { return tween::scale(f.t, glm::vec3(0.2f, 0.2f, 1), 1, Ease::Linear); },
         [&](TweenKinds& f) {
             // Each axis has its own range: x and y go from 1 to 0.2 with 0.6 in the middle, while
             // z starts and ends at 1.
             return expectVec(f.t.localScale(), {0.6f, 0.6f, 1});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localScale(), {0.2f, 0.2f, 1});
         }},
        {"local jump: halfway is a landing",
         [](TweenKinds& f) {
             return tween::localJump(f.t, {5, 2, 3}, 1.5f, 2, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             // Two hops in one second put the first landing at 0.5 s: x is halfway between 1 and
             // 5, and y is back at 2 with nothing left of the 1.5 hop height.
             return expectVec(f.t.localPosition(), {3, 2, 3});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {5, 2, 3});
         }},
        {"world jump: one hop peaks halfway",
         [](TweenKinds& f) {
             // The target is the object's own world position, so all the movement seen comes from
             // the hop: y rises from 2 by the height 2 to 4 and returns.
             return tween::jump(f.t, {13, 2, -1}, 2, 1, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {13, 4, -1});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {13, 2, -1});
         }},
        {"local path through a corner",
         [](TweenKinds& f) {
             // The points leave out the start: the path begins at the current (1, 2, 3). Both
             // stretches are then 2 long, and half the length is the first listed point.
             return tween::localPath(f.t, {{1, 2, 5}, {1, 2, 7}}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {1, 2, 5});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.localPosition(), {1, 2, 7});
         }},
        {"world path",
         [](TweenKinds& f) {
             // Starts at world z = -1, so the two stretches to 1 and 3 are equal again.
             return tween::path(f.t, {{13, 2, 1}, {13, 2, 3}}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {13, 2, 1});
         },
         [&](TweenKinds& f) {
             return expectVec(f.t.position(), {13, 2, 3});
         }},
        {"colour, alpha above one kept",
         [](TweenKinds& f) {
             return tween::color(*f.tint, {1, 1, 1, 2}, 1, Ease::Linear);
         },
         [&](TweenKinds& f) {
             // Alpha goes from 1 to 2 and must pass 1.5; a clamp to one anywhere on the way would
             // fail here and at the end.
             return expectColor(f.tint->value, {0.6f, 0.7f, 0.8f, 1.5f});
         },
         [&](TweenKinds& f) {
             return expectColor(f.tint->value, {1, 1, 1, 2});
         }},
        {"alpha keeps red, green and blue", [](TweenKinds& f) { return tween::fade(*f.tint, 0, 1, Ease::Linear); },
         [&](TweenKinds& f) {
             return expectColor(f.tint->value, {0.2f, 0.4f, 0.6f, 0.5f});
         },
         [&](TweenKinds& f) {
             return expectColor(f.tint->value, {0.2f, 0.4f, 0.6f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenKinds& f = *this;
        // The object is shared by all cases and each leaves it somewhere else, so everything a
        // tween can touch is put back before the next one is built.
        t.setLocalPosition({1, 2, 3});
        t.setLocalRotation({1, 0, 0, 0});
        t.setLocalScale({1, 1, 1});
        tint->value = {0.2f, 0.4f, 0.6f, 1};
        auto seq = Sequence::create(&world);
        seq->append(c.make(f));
        driver.advance(0.5);
        EXPECT_EQ(c.half(f), "") << "halfway";
        driver.advance(0.5);
        EXPECT_EQ(c.end(f), "") << "at the end";
        // The sequence has to be over in the very frame that reaches its length, not one frame
        // later.
        EXPECT_FALSE(seq->isActive());
    }
}

// Under tween::relative the given value is added to the start captured for the tween. Only the end
// is checked, where the shape of the ease no longer matters.
TEST_F(TweenKinds, RelativeEndValuesAreOffsetsFromTheStart) {
    struct Case {
        std::string name;
        std::function<TweenPtr(TweenKinds&)> make;
        std::function<bool(TweenKinds&)> holds;
    };
    const std::vector<Case> cases = {
        {"move",
         [](TweenKinds& f) {
             return tween::localMove(f.t, {1, 0, -1}, 0.5);
         },
         [](TweenKinds& f) {
             return near(f.t.localPosition(), {2, 2, 2});
         }},
        {"axis", [](TweenKinds& f) { return tween::localMoveAxis(f.t, tween::Axis::Z, -3, 0.5); },
         [](TweenKinds& f) {
             return near(f.t.localPosition(), {1, 2, 0});
         }},
        {"jump in place",
         [](TweenKinds& f) {
             // A zero offset lands where it began, at (1, 2, 3); read as an absolute target it
             // would land on the origin.
             return tween::localJump(f.t, {0, 0, 0}, 1, 10, 0.5);
         },
         [](TweenKinds& f) {
             return near(f.t.localPosition(), {1, 2, 3});
         }},
        {"rotation to turns by",
         [](TweenKinds& f) {
             // A start other than zero is needed here: 30 + 90 = 120, while an absolute target
             // would end at 90.
             f.t.setLocalEulerAngles({0, 30, 0});
             return tween::localRotate(f.t, {0, 90, 0}, 0.5);
         },
         [](TweenKinds& f) {
             return sameRotation(f.t.localRotation(), eulerToQuat({0, 120, 0}));
         }},
        {"scale", [](TweenKinds& f) { return tween::scale(f.t, 0.5f, 0.5); },
         [](TweenKinds& f) {
             // The offset is added, 1 + 0.5 = 1.5; it is not a factor, which would give 0.5.
             return near(f.t.localScale(), {1.5f, 1.5f, 1.5f});
         }},
        {"path",
         [](TweenKinds& f) {
             return tween::localPath(f.t, {{0, 1, 0}, {0, 1, 1}}, 0.5);
         },
         [](TweenKinds& f) {
             // Every path point is an offset from the start, not from the point before it: (1, 2,
             // 3) + (0, 1, 1) = (1, 3, 4). Chained offsets would end at (1, 4, 4).
             return near(f.t.localPosition(), {1, 3, 4});
         }},
        {"alpha", [](TweenKinds& f) { return tween::fade(*f.tint, -0.25f, 0.5); },
         [](TweenKinds& f) {
             return near(f.tint->value, {0.2f, 0.4f, 0.6f, 0.75f});
         }},
        {"colour",
         [](TweenKinds& f) {
             return tween::color(*f.tint, {0.1f, 0.1f, 0.1f, 0}, 0.5);
         },
         [](TweenKinds& f) {
             // The alpha offset is 0, so alpha stays at 1 while the other channels each gain 0.1.
             return near(f.tint->value, {0.3f, 0.5f, 0.7f, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.setLocalPosition({1, 2, 3});
        t.setLocalRotation({1, 0, 0, 0});
        t.setLocalScale({1, 1, 1});
        tint->value = {0.2f, 0.4f, 0.6f, 1};
        // The returned reference can be dropped, since the half second has already been played
        // inside the call.
        play(tween::relative(c.make(*this)), 0.5);
        EXPECT_TRUE(c.holds(*this));
    }
}

TEST_F(TweenKinds, RotateByMinus3600MakesExactlyTenTurns) {
    t.setLocalEulerAngles({0, 20, 0});
    auto seq = Sequence::create(&world);
    seq->append(tween::localRotateBy(t, {0, -3600, 0}, 2));
    // Unwrap the heading frame by frame; each frame turns well under half a turn.
    double turned = 0;
    // Read before the first frame, so that the first frame's turn is counted too.
    float previous = t.localEulerAngles().y;
    for (int i = 0; i < driver.framesFor(2); ++i) {
        driver.frames(1);
        float now = t.localEulerAngles().y;
        // The remainder lies in -180..180 and so picks the shorter way round: from 10 to 340 the
        // plain difference is 330, the step -30. That is right as long as no frame turns by more
        // than 180; the average here is 3600 / 120 = 30.
        double step = std::remainder(static_cast<double>(now) - previous, 360.0);
        turned += step;
        previous = now;
    }
    EXPECT_NEAR(turned, -3600, 0.05);
    // The end heading equals the start heading, which would also hold if nothing had turned; the
    // sum above proves the turns.
    EXPECT_TRUE(sameRotation(t.localRotation(), eulerToQuat({0, 20, 0})));
}

TEST_F(TweenKinds, AlphaTweenLeavesAJoinedColourTweenItsChannels) {
    auto seq = Sequence::create(&world);
    // The colour tween aims for alpha 1 and the joined fade for alpha 0. The expected end needs
    // both: the fade's alpha has to win, and writing it must not bring back the red, green and
    // blue it started from.
    seq->append(tween::color(*tint, {1, 0, 0, 1}, 1, Ease::Linear)).join(tween::fade(*tint, 0, 1, Ease::Linear));
    driver.advance(1);
    EXPECT_TRUE(near(tint->value, {1, 0, 0, 0})) << tint->value.hex();
}

// Covers both forms of a value tween: one reads its start through a getter, the other is given
// both ends. The lambdas write to locals by reference, so the sequence has to be finished before
// the test returns, which it is after 1 s.
TEST_F(TweenKinds, ValueTweensReadTheirStartWhenTheStepStarts) {
    float intensity = 1;
    float fixed = -1;
    auto seq = Sequence::create(&world);
    seq->appendInterval(0.5)
        .append(tween::value(
            tint, [&] { return intensity; }, [&](float v) { intensity = v; }, 3, 0.5, Ease::Linear))
        .join(tween::value(
            tint, [&](float v) { fixed = v; }, 10, 20, 0.5, Ease::Linear));
    intensity = 2;  // after building, before the step starts
    driver.advance(0.75);
    // A quarter second into the half-second step, from 2 to 3, gives 2.5. A start read while
    // building would have been 1 and would give 2 here.
    EXPECT_NEAR(intensity, 2.5, 1e-4);
    EXPECT_NEAR(fixed, 15, 1e-4);
    driver.advance(0.25);
    EXPECT_FLOAT_EQ(intensity, 3);
    EXPECT_FLOAT_EQ(fixed, 20);
}

TEST_F(TweenKinds, TweensOnADestroyedObjectDoNothing) {
    float written = 0;
    auto seq = Sequence::create(&world);
    // The first argument is the owner. The lambda itself knows nothing of the object, so only this
    // link can stop the setter once the object is gone.
    seq->append(tween::value(
                    tint, [&](float v) { written = v; }, 0, 1, 1))
        .join(tween::color(*tint, Color::black(), 1))
        .join(tween::move(t, {0, 0, 0}, 1));
    driver.advance(0.5);
    world.destroy(object);
    driver.frames(1);  // destruction lands at the end of this frame
    // Taken after the frame in which the object goes, because the setter may still run during that
    // frame.
    float before = written;
    driver.advance(1);
    EXPECT_EQ(written, before) << "the setter is not called once its owner is gone";
    EXPECT_FALSE(seq->isActive()) << "the sequence ran to its end";
}

}  // namespace
}  // namespace corvane
