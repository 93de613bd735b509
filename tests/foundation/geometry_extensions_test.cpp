/*
 * Checks the extension helpers for vectors, audio, physics, rendering and UI against small cases
 * worked out by hand. Pure vector and angle maths run as plain tests, while anything needing scene
 * objects goes through a fixture that builds them in a live world and advances it with Step.
 * Expected values are mostly exact; a tolerance appears where rotations, raycasts or physics
 * introduce rounding. Copy helpers take the destination first and the source second, and the tests
 * read the result back from the destination. Several cases pin down edge behaviour: empty paths,
 * zero-length segments, zero radius, mismatched array lengths and a missing camera or canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/rotation.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "foundation/extensions/audio_extensions.h"
#include "foundation/extensions/physics_extensions.h"
#include "foundation/extensions/rendering_extensions.h"
#include "foundation/extensions/ui_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/foundation_fixture.h"

namespace {

namespace X = Ostrello::ExtensionMethods;
using Engine::Vector2;
using Engine::Vector3;

// Adds a shortcut for placed objects to the shared fixture. Tests that touch scene objects,
// physics steps or random draws use it, while pure maths needs no world and uses plain TEST.
class GeometryTest : public Testing::FoundationTest {
protected:
    // Creates the object through the fixture and moves it before returning, so a component added
    // by the caller starts out at its final position. The reference belongs to the created object
    // and must not be used after that object is destroyed.
    Engine::Transform& At(const std::string& name, Vector3 position) {
        Engine::Transform& transform = Create(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }
};

TEST(VectorExtensions, PointsPathsAndComparisons) {
    // Rounding goes down to a multiple of the step, not to the nearest one. 1.26 / 0.5 is 2.52,
    // which floors to 2 and gives 1; -2.52 floors to -3 and gives -1.5.
    EXPECT_EQ(X::Round({1.26f, -1.26f, 0}, 0.5f), Vector3(1, -1.5f, 0));
    const std::vector<Vector3> path{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    EXPECT_FLOAT_EQ(X::GetDistance(path), 7);  // the path's length, leg by leg
    // One point has no legs, so its path length is zero rather than an error.
    EXPECT_FLOAT_EQ(X::GetDistance(std::span(path).first(1)), 0);
    // The midpoint is the mean of the points, not the halfway mark along the path: x is (0 + 3 +
    // 3) / 3 = 2 and y is (0 + 0 + 4) / 3.
    EXPECT_EQ(X::MidPoint(path), Vector3(2, 4.0f / 3, 0));
    // An empty path has no mean, and callers get NaN rather than an exception or the origin, so
    // they must check for emptiness themselves.
    EXPECT_TRUE(std::isnan(X::MidPoint({}).x));

    EXPECT_FALSE(X::IsInRange({0, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}));  // on the minimum face
    EXPECT_TRUE(X::IsInRange({0.1f, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}));
    // The tolerance is exclusive: a difference of exactly 0.5 already counts as unequal, while 0.4
    // on two axes at once still passes.
    EXPECT_FALSE(X::EqualsVector({0, 0, 0}, {0.5f, 0, 0}, 0.5f));
    EXPECT_TRUE(X::EqualsVector({0, 0, 0}, {0.4f, -0.4f, 0}, 0.5f));
    EXPECT_EQ(X::Clamp({-2, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), Vector3(0, 1, 0.5f));
    // The single-axis clamps leave the other two components alone, even when those lie outside the
    // limits, as y = 5 does here.
    EXPECT_EQ(X::ClampX({-2, 5, 0.5f}, 0, 1), Vector3(0, 5, 0.5f));
    EXPECT_EQ(X::ClampY({-2, 5, 3}, 0, 1), Vector3(-2, 1, 3));
    EXPECT_EQ(X::ClampZ({-2, 5, 3}, 0, 1), Vector3(-2, 5, 1));
    // Onto the whole line, then kept to the segment.
    EXPECT_EQ(X::ProjectPoint({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(5, 0, 0));
    // The point already lies on the line here, so only the limiting to the segment is exercised: x
    // = 5 is cut back to the end at 2.
    EXPECT_EQ(X::ProjectClamp({5, 0, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(X::ProjectClamp({1, 0, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(1, 0, 0));

    struct Projection {
        Vector3 point, start, end, expected;
    };
    // The rows cover a point past the end, one beside the middle, one before the start, and a
    // segment whose ends coincide. In the last, the direction has zero length, so dividing by its
    // squared length would give NaN; the shared end point is expected instead.
    for (const Projection& p : {Projection{{5, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}},
                                Projection{{1, 1, 0}, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}},
                                Projection{{-3, 1, 0}, {0, 0, 0}, {2, 0, 0}, {0, 0, 0}},
                                Projection{{4, 4, 4}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}}})
        EXPECT_EQ(X::ProjectBetweenPoints(p.point, p.start, p.end), p.expected);
}

TEST(VectorExtensions, AnglesAreSignedDegrees) {
    // The scalar part comes first in this constructor, so (1, 0, 0, 0) is no rotation.
    const Engine::Quaternion identity(1, 0, 0, 0);
    const Engine::Quaternion quarterAboutUp = Engine::Rotation::AngleAxis(90, {0, 1, 0});
    // Swapping the arguments flips the sign. Around y a positive quarter turn measures as -90,
    // whereas the x and z checks below keep the sign of the turn, so the three helpers can't be
    // swapped for one another without care.
    EXPECT_NEAR(X::SignedYAngle(identity, quarterAboutUp), -90, 1e-4f);
    EXPECT_NEAR(X::SignedYAngle(quarterAboutUp, identity), 90, 1e-4f);
    EXPECT_NEAR(X::SignedXAngle(identity, Engine::Rotation::AngleAxis(-90, {1, 0, 0})), -90, 1e-4f);
    // A positive turn about z is clockwise seen from +z: up leans towards -x, its angle grows.
    EXPECT_NEAR(X::SignedZAngle(identity, Engine::Rotation::AngleAxis(30, {0, 0, 1})), 30, 1e-4f);
    // Signed by other · (up × v): up × right is back (-z).
    EXPECT_NEAR(X::SignedAngle({1, 0, 0}, {0, 0, 1}), -90, 1e-4f);
    EXPECT_NEAR(X::SignedAngle({0, 0, 1}, {1, 0, 0}), 90, 1e-4f);
}

TEST_F(GeometryTest, RandomDrawsStayInTheirRanges) {
    for (int i = 0; i < 100; ++i) {
        // Each component may vary by at most its own size: 10 gives 0 to 20, -4 gives -8 to 0, and
        // 0 can't move. Without the clamp an amount of 2 would allow x from -10 to 30.
        const Vector3 v = X::Randomize({10, -4, 0}, 2);  // the amount is clamped to 1
        EXPECT_TRUE(v.x >= 0 && v.x <= 20 && v.y >= -8 && v.y <= 0 && v.z == 0) << v.x << " " << v.y;
        const float r = X::Range({3, 5});
        EXPECT_TRUE(r >= 3 && r <= 5);
    }
}

TEST_F(GeometryTest, CollidersAreSortedAndTheNearestGroundIsFound) {
    std::vector<Engine::Collider*> colliders;
    for (float x : {5.0f, 1.0f, 3.0f})
        colliders.push_back(&At("Box", {x, 0, 0}).GetSceneObject().AddComponent<Engine::BoxCollider>());
    // A copy is sorted so that the creation order, x = 5, 1, 3, stays available for naming the
    // expected results.
    std::vector<Engine::Collider*> sorted = colliders;
    // The count limits the sort to the first two entries. Farthest first, 5 and 1 are already in
    // order and 3 stays last; sorting the whole list this way would give 5, 3, 1.
    X::SortByDistanceFromPosition(sorted, {0, 0, 0}, false, 2);
    EXPECT_EQ(sorted,
              (std::vector<Engine::Collider*>{colliders[0], colliders[1], colliders[2]}));  // 5 then 1
    X::SortByDistanceFromPosition(sorted, {0, 0, 0}, true);
    EXPECT_EQ(sorted, (std::vector<Engine::Collider*>{colliders[1], colliders[2], colliders[0]}));

    Step();
    // No box covers x = 0, as the nearest spans 0.5 to 1.5, and a miss comes back as an empty
    // optional, not as a default position.
    EXPECT_FALSE(X::GroundPositionAtCoordinate({0, 10, 0}, Engine::AllLayers, 1).has_value());
    // The box top at y = 0.5 is 2.5 below the starting height of 3, within the 3 passed as the
    // last argument.
    const auto ground = X::GroundPositionAtCoordinate({1, 3, 0}, Engine::AllLayers, 3);
    ASSERT_TRUE(ground.has_value());
    EXPECT_NEAR(ground->y, 0.5f, 1e-5f);  // the top of the unit box at x = 1
    EXPECT_NEAR(ground->x, 1, 1e-5f);
}

TEST_F(GeometryTest, ExplosionsPushOnlyWithinTheirRadius) {
    struct Case {
        Vector3 body;
        float radius, upwards;
        bool pushed;
    };
    // In order: inside the radius, beyond it, exactly at the centre, a zero radius, and the centre
    // again with an upward part. At the centre there is no direction away from the blast, so
    // nothing happens unless the upward part supplies one.
    for (const Case& c :
         {Case{{1, 0, 0}, 4, 0, true}, Case{{8, 0, 0}, 4, 0, false}, Case{{0, 0, 0}, 4, 0, false},
          Case{{1, 0, 0}, 0, 0, false}, Case{{0, 0, 0}, 4, 1, true}}) {
        auto& body = At("Body", c.body).GetSceneObject().AddComponent<Engine::Rigidbody2D>();
        // Without gravity the body stays at rest until the explosion, so any velocity read
        // afterwards comes from the impulse alone.
        body.SetGravityScale(0);
        Step();
        X::AddExplosionForce(body, 10, {0, 0}, c.radius, c.upwards, Engine::ForceMode2D::Impulse);
        const Vector2 velocity = body.Velocity();
        // Normalising a zero offset or dividing by a zero radius would yield NaN. A NaN length
        // also compares false with zero, so the next check alone would let it pass as not pushed.
        EXPECT_FALSE(std::isnan(velocity.x) || std::isnan(velocity.y));
        EXPECT_EQ(glm::length(velocity) > 0, c.pushed) << c.body.x << " " << c.radius << " " << c.upwards;
        // Only the first row gets here: the body is at x = 1 and the blast at the origin, so the
        // push must point along +x.
        if (c.pushed && c.upwards == 0) {
            EXPECT_GT(velocity.x, 0);
        }
        // Removed at once, so that the next case starts without this body in the world.
        Engine::World::Current().DestroyImmediate(body.GetSceneObject());
    }
}

TEST_F(GeometryTest, LayersForcesAndCopiedSettings) {
    // Layer 31 occupies the sign bit, so the mask is negative as an int; the test must look at the
    // bit and not ask whether the masked value is above zero.
    EXPECT_TRUE(X::ContainsLayer(static_cast<int>(1u << 31), 31));
    // Layer numbers wrap at 32, so 35 refers to the same bit as 3.
    EXPECT_TRUE(X::ContainsLayer(1 << 3, 35));
    EXPECT_FALSE(X::ContainsLayer(1 << 3, 4));

    Engine::Collision collision;
    collision.impulse = {3, 4, 0};
    // In 3D the force is the length of the impulse vector: the root of 9 + 16 is 5. The 2D version
    // below adds up the contacts' normal impulses instead, 1.5 + 2.
    EXPECT_FLOAT_EQ(X::GetForce(collision), 5);
    std::vector<Engine::ContactPoint2D> contacts(2);
    contacts[0].normalImpulse = 1.5f;
    contacts[1].normalImpulse = 2;
    Engine::Collision2D flat;
    flat.contacts = contacts;
    EXPECT_FLOAT_EQ(X::GetForce(flat), 3.5f);
    std::vector<Engine::ContactPoint> points(2);
    points[0].point = {0, 2, 0};
    points[1].point = {2, 0, 0};
    EXPECT_EQ(X::GetAveragePosition(points), Vector3(1, 1, 0));

    auto& from = Create("From").AddComponent<Engine::Rigidbody>();
    from.SetMass(3);
    from.SetKinematic(true);
    from.SetUseGravity(false);
    from.SetConstraints(Engine::RigidbodyConstraints::FreezeRotation);
    auto& to = Create("To").AddComponent<Engine::Rigidbody>();
    // Carries over the body's settings: mass, kinematic flag, gravity and constraints. Motion is
    // copied separately by CopyDynamic, tested next on another pair of bodies.
    X::CopyFixed(to, from);
    EXPECT_EQ(to.Mass(), 3);
    EXPECT_TRUE(to.IsKinematic());
    EXPECT_FALSE(to.UseGravity());
    EXPECT_EQ(to.Constraints(), Engine::RigidbodyConstraints::FreezeRotation);

    auto& mover = Create("Mover").AddComponent<Engine::Rigidbody>();
    mover.SetVelocity({1, 2, 3});
    mover.SetAngularVelocity({0, 4, 0});
    auto& moved = Create("Moved").AddComponent<Engine::Rigidbody>();
    X::CopyDynamic(moved, mover);
    EXPECT_EQ(moved.Velocity(), Vector3(1, 2, 3));
    EXPECT_EQ(moved.AngularVelocity(), Vector3(0, 4, 0));

    Engine::Transform& leader = At("Leader", {1, 2, 3});
    leader.SetRotation(Engine::Rotation::Euler({0, 90, 0}));
    leader.SetLocalScale({2, 2, 2});
    Engine::Transform& follower = At("Follower", {0, 0, 0});
    X::MimicTransform(follower, leader);
    EXPECT_EQ(follower.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(follower.LocalScale(), Vector3(2, 2, 2));
    // Rotation is compared through the forward vector and with a tolerance, since turning by 90
    // degrees goes through trigonometry that leaves small remainders.
    EXPECT_NEAR(follower.Forward().x, leader.Forward().x, 1e-5f);
    EXPECT_NEAR(follower.Forward().z, leader.Forward().z, 1e-5f);
    std::vector<Engine::Component*> placed{&follower, &leader};
    // Both entries match because the follower now stands where the leader does.
    EXPECT_EQ(X::GetPositions(placed), (std::vector<Vector3>{{1, 2, 3}, {1, 2, 3}}));

    // The joints go on the two objects that already carry rigidbodies from the settings check
    // above.
    auto& hinge = from.GetSceneObject().AddComponent<Engine::HingeJoint>();
    hinge.axis = {0, 0, 1};
    hinge.useMotor = true;
    hinge.motor.force = 7;
    hinge.motor.freeSpin = true;
    hinge.useLimits = true;
    hinge.limits.max = 45;
    hinge.limits.bounciness = 0.5f;
    hinge.autoConfigureConnectedAnchor = false;
    hinge.breakForce = 40;
    hinge.breakTorque = 30;
    hinge.enableCollision = true;
    hinge.enablePreprocessing = false;
    hinge.massScale = 2;
    hinge.connectedMassScale = 0.5f;
    auto& copy = to.GetSceneObject().AddComponent<Engine::HingeJoint>();
    // Nested motor and limit values must come across along with the plain fields, which is why
    // members of both structs are read back below.
    X::Copy(copy, hinge);
    EXPECT_EQ(copy.axis, Vector3(0, 0, 1));
    EXPECT_TRUE(copy.useMotor);
    EXPECT_EQ(copy.motor.force, 7);
    EXPECT_TRUE(copy.motor.freeSpin);
    EXPECT_TRUE(copy.useLimits);
    EXPECT_EQ(copy.limits.max, 45);
    EXPECT_FALSE(copy.autoConfigureConnectedAnchor);
    EXPECT_EQ(copy.breakForce, 40);
    EXPECT_EQ(copy.breakTorque, 30);
    EXPECT_TRUE(copy.enableCollision);
    EXPECT_EQ(copy.limits.bounciness, 0.5f);
    EXPECT_FALSE(copy.enablePreprocessing);
    EXPECT_EQ(copy.massScale, 2);
    EXPECT_EQ(copy.connectedMassScale, 0.5f);

    auto& source = Create("Source").AddComponent<Engine::AudioSource>();
    source.SetVolume(0.25f);
    source.loop = true;
    source.playOnStart = false;
    auto& copied = Create("Copy").AddComponent<Engine::AudioSource>();
    X::CopySettings(copied, source);
    EXPECT_EQ(copied.Volume(), 0.25f);
    EXPECT_TRUE(copied.loop);
    EXPECT_FALSE(copied.playOnStart);
}

TEST_F(GeometryTest, BoundsMeshesAndParticles) {
    Engine::SceneObject& root = Create("Root");
    Engine::SceneObject& part = root.CreateChild("Part");
    part.SetActive(false);  // inactive ones count too
    Engine::Mesh cube;
    cube.vertices = {{10, 10, 10}, {11, 11, 11}};
    // The vertices were assigned directly, so the mesh bounds have to be worked out from them
    // before the hierarchy is measured.
    cube.RecalculateBounds();
    part.AddComponent<Engine::MeshFilter>().sharedMesh = &cube;
    part.AddComponent<Engine::MeshRenderer>();
    const Engine::Bounds bounds = X::GetHierarchyBounds(root.GetTransform());
    // The mesh spans only 10 to 11, yet the minimum is the origin: the root's own position is
    // included even though it has no renderer.
    EXPECT_EQ(bounds.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(bounds.Max(), Vector3(11, 11, 11));

    Engine::Mesh triangle;
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.triangles = {0, 1, 2};
    const Engine::Mesh* meshes[] = {&triangle, &triangle};
    const Engine::Transform* places[] = {&At("A", {0, 0, 0}), &At("B", {0, 0, 5})};
    Engine::Mesh target;
    EXPECT_EQ(&X::Combine(target, meshes, places), &target);
    ASSERT_EQ(target.vertices.size(), 6u);
    // The second triangle's vertices follow the first's, so index 5 is its third corner, (0, 1,
    // 0), moved by B's offset of 5 along z.
    EXPECT_EQ(target.vertices[5], Vector3(0, 1, 5));
    // Meshes and transforms are paired by index, so two meshes with one transform throw instead of
    // leaving a mesh unplaced.
    EXPECT_THROW(X::Combine(target, meshes, std::span(places).first(1)), std::out_of_range);

    auto& system = Create("Sparks").AddComponent<Engine::ParticleSystem>();
    system.main.playOnStart = false;
    std::vector<Engine::Particle> particles(2);
    particles[0].position = {1, 0, 0};
    particles[1].position = {0, 1, 0};
    for (Engine::Particle& particle : particles) particle.remainingLifetime = particle.startLifetime = 5;
    system.SetParticles(particles, 2);
    // Live particles are shifted along with the system and keep their spacing: (1, 0, 0) becomes
    // (1, 0, 2).
    X::Teleport(system, {0, 0, 2});
    std::vector<Engine::Particle> moved(2);
    ASSERT_EQ(system.GetParticles(moved), 2);
    EXPECT_EQ(moved[0].position, Vector3(1, 0, 2));
    EXPECT_EQ(moved[1].position, Vector3(0, 1, 2));
    X::SetEmissionRate(system, 42);
    EXPECT_EQ(system.emission.rateOverTime.constant, 42);
}

TEST_F(GeometryTest, ATeleportedTrailLeavesAStillCopyForItsTime) {
    auto& trail = Create("Comet").AddComponent<Engine::TrailRenderer>();
    trail.time = 1;
    EXPECT_THROW(X::Teleport(trail, {0, 0, 0}), Engine::NullReference);  // no main camera yet
    Engine::SceneObject& eye = Create("Eye");
    // The tag is what makes this the main camera; the call above threw for lack of one.
    eye.tag = "MainCamera";
    eye.AddComponent<Engine::Camera>();
    eye.GetTransform().SetPosition({0, 0, -10});
    // A step after every move lets the trail record points on its way from x = 0 to x = 4.
    for (int i = 0; i < 5; ++i) {
        trail.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Step();
    }
    ASSERT_GT(trail.PositionCount(), 2);

    Engine::SceneObject& copy = X::Teleport(trail, {0, 5, 0});
    EXPECT_EQ(copy.name, "Comet - Display");
    EXPECT_EQ(copy.GetTransform().Position(), Vector3(0, 5, 0));
    const Engine::Mesh& shape = copy.GetComponent<Engine::MeshFilter>()->GetMesh();
    EXPECT_EQ(shape.name, "Trail(Temp)");
    // The trail had at least three points, and a ribbon with two edge vertices at each makes 6.
    EXPECT_GE(shape.vertices.size(), 6u);
    EXPECT_EQ(trail.PositionCount(), 0);
    // The plain reference would dangle once the copy is destroyed; this handle can still be tested
    // and then turns false.
    const Engine::Ref<Engine::SceneObject> kept = &copy;
    // 15 steps of 0.05 make 0.75, short of the trail time of 1; the next 10 bring the total to
    // 1.25.
    Step(15, 0.05);
    EXPECT_TRUE(kept);
    Step(10, 0.05);
    EXPECT_FALSE(kept);  // gone once the trail's second has passed
}

TEST_F(GeometryTest, ScreenRectanglesAndAnchoredLayout) {
    // Set explicitly because the pixel results depend on it: 0.5 of 540 is 270 and 0.5 of 960 is
    // 480.
    Engine::Screen::State().size = {540, 960};
    const Engine::Rect pixels = X::PixelValues({0.5f, 0.25f, 0.5f, 0.5f});
    EXPECT_EQ(pixels.x, 270);
    EXPECT_EQ(pixels.height, 480);
    EXPECT_EQ(X::ScreenPercentageValues({135, 480}), Vector2(0.25f, 0.5f));

    Engine::SceneObject& canvas = Create("Canvas");
    auto& canvasRect = canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvasRect.SetSizeDelta({1080, 1920});
    Engine::SceneObject& label = canvas.CreateChild("Label");
    label.AddComponent<Engine::RectTransform>();
    auto& text = label.AddComponent<Engine::Text>();
    // The rectangle holds fractions of the parent as x, y, width and height. It becomes a pair of
    // anchors with zero offsets, so the label follows its parent's size.
    X::Initialize(text, {0.25f, 0.1f, 0.5f, 0.8f});
    auto& rect = *label.GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.25f, 0.1f));
    // Written as sums so that the same float rounding happens on both sides; a literal 0.9f might
    // differ in the last bit.
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.25f + 0.5f, 0.1f + 0.8f));
    EXPECT_EQ(rect.OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect.OffsetMax(), Vector2(0, 0));
    EXPECT_TRUE(text.bestFit);
    EXPECT_EQ(text.maxSize, 100);

    // A quarter of the canvas in from the left, a tenth up, half its width: so too on the screen.
    const Engine::Rect onScreen = X::ToScreenBounds(rect);
    // The canvas is twice the screen in both directions: 0.25 of 1080 is 270 canvas units, which
    // is 135 pixels.
    EXPECT_FLOAT_EQ(onScreen.x, 135);
    EXPECT_FLOAT_EQ(onScreen.y, 96);
    EXPECT_FLOAT_EQ(onScreen.width, 270);
    EXPECT_FLOAT_EQ(onScreen.height, 768);
    // With no canvas above it, the rectangle has nothing to be converted against, and the call
    // throws.
    EXPECT_THROW(X::ToScreenBounds(Create("Loose").AddComponent<Engine::RectTransform>()),
                 std::invalid_argument);
}

}  // namespace
