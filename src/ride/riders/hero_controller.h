#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "world/people/npc_type.h"

namespace zarvo {

class HeroLaneManager;
class Obstacle;

// Whoever the player steers along the road, on a bike or on foot. Traffic, throwers and chasers know him only
// through this class.
class HeroController : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    float X() const;

    // The contact span.
    virtual float StartX() const = 0;
    virtual float EndX() const = 0;
    virtual platform::Node& HeadTransform() const = 0;
    virtual platform::Vector3 CameraFollowPosition() const = 0;

    int Lane() const { return lane; }

    // Changes lane, if both he and the road allow it.
    void SetLane(int value);
    void SetDefaultLane(int value);
    HeroLaneManager& LaneManager() const { return *laneManager; }

    bool IsAlive() const { return isAlive; }
    virtual bool IsInvincible() const { return false; }

    // He crashes once, and not while invincible. `obstacle` is null when nothing stood in his way.
    void Crash(Obstacle* obstacle);

    // In metres per second. A chaser runs at ChaserSpeed() + AdditionalSpeed().
    virtual float CurrentSpeed() const = 0;
    virtual float AdditionalSpeed() const { return 0; }
    virtual float ChaserSpeed() const = 0;
    // How fast he goes along the road just now, in metres per second.
    virtual float Pace() const { return IsAlive() ? CurrentSpeed() + AdditionalSpeed() : 0; }

    virtual bool IsSirenAlarmOn() const { return false; }
    virtual bool HasFreeSeat() const { return false; }

    // Someone has cursed him, and goes on doing so for `wait` seconds.
    virtual void Apology(NPCType /*type*/, float /*wait*/) {}

    // Raised at the end of each of his steps, with the way that he went.
    platform::Event<platform::Vector3> OnMove;
    platform::Event<> OnDie;

    // His steps add to the run's distance and time.
    bool isCounting = false;

    // A script drives him: he neither counts nor touches anything.
    bool isActing = false;

protected:
    virtual bool CanChangeLaneTo(int /*lane*/) const { return true; }
    virtual void LaneChangedTo(int newLane, int prevLane);

    // His fall, between isAlive turning false and OnDie.
    virtual void Crashed(Obstacle* obstacle) = 0;

    // What a coin of this value from the road is worth to this rider: the session counts that much.
    virtual int CoinWorth(int value) const { return value; }

    // What a coin from the road does for the player, besides counting in the session.
    virtual void CoinTaken(int /*worth*/) {}

    // The pieces of a step. The two that may crash him say whether they did.
    void CountStep(float step, bool isBraking, bool isDoingWheelie) const;
    void TakeCoins();
    bool RunIntoObstacle();
    bool RunIntoObstacleBetweenLanes();

    platform::Ref<HeroLaneManager> laneManager;
    int lane = 0;

private:
    bool RunIntoFirst(const std::vector<Obstacle*>& obstacles);

    platform::AudioClip laneSound;
    bool isAlive = true;
};

}  // namespace zarvo
