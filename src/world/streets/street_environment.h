#pragma once

#include <string>
#include <vector>

#include "platform/content/template.h"
#include "platform/core/random.h"
#include "world/environment.h"
#include "world/traffic/car_type.h"

namespace zarvo {

class Car;
class EnvironmentObject;
class Obstacle;
class Projectile;

// An endless street: as the run's distance grows it sends obstacles, cars and coins in just beyond the view.
// Its kinds add their people, and say in their Update what is sent when.
class StreetEnvironment : public Environment {
public:
    static inline platform::Ref<StreetEnvironment> Instance;

    void Describe(platform::Schema& schema) override;

    virtual float GetDistanceCovered() const;

    // The cars ahead of x in the lane rush off; gives the type of the nearest.
    CarType Horn(int lane, float x);

    // The quests know an obstacle by its place in this street's list.
    const std::string& GetObstacleName(int index) const;
    std::vector<int> IndicesOfObstaclesLike(const Obstacle& obstacle) const;

    platform::Ref<Projectile> projectile;
    float hitchhikerChance = 0;

protected:
    void OnCreate() override;
    void Begin() final;

    // Hides everything and makes the car pool.
    virtual void InitializeObjects();

    // Places what is already in the picture when the rider comes in.
    virtual void InitializeEnvironment();

    // True once per gap of the run's distance; `meter` remembers when.
    bool IsDue(float& meter, float gap) const;
    void CheckForObstacles();
    void CheckForCars();
    void CheckForCoins();

    // Reserves x in the lane, or else the forward-most place already reserved there.
    float WantXInLane(float x, int lane);

    // False, with a word in the log, when an obstacle stands over the object's span at x or in the free
    // metres kept around it.
    bool IsSpotFree(const EnvironmentObject& object, float x, int lane) const;

    // The x at which the object's left end is just out of view.
    float XBeyondView(const EnvironmentObject& object) const;
    int RandomLane() const;
    int RandomStreetLane() const;

    // Draws as often as there are objects; -1 when no draw finds a hidden one.
    template <class T>
    static int PickHidden(const std::vector<platform::Ref<T>>& objects, int excludeIndex = -1) {
        for (size_t draw = 0; draw < objects.size(); ++draw) {
            const int index = platform::Random::Index(objects.size());
            if (index != excludeIndex && !objects[index]->IsActive()) return index;
        }
        return -1;
    }

    // Gives the index of the object that was sent, or -1.
    template <class T>
    int SendEnvironmentObject(const std::vector<platform::Ref<T>>& objects, bool onlyOnStreet = false,
                              bool backwards = false, float forwardXOffset = 0, int excludeIndex = -1) {
        const int index = PickHidden(objects, excludeIndex);
        return index >= 0 && Send(*objects[index], onlyOnStreet, backwards, forwardXOffset) ? index : -1;
    }
    void SendCar(bool backwards = false);

    std::vector<platform::Ref<Obstacle>> obstacles;
    std::vector<platform::Ref<Car>> cars;
    std::vector<float> mostForwardObjectInLaneX;
    float carsDistance = 25;
    float peopleDistance = 25;
    float carMeter = 0;
    float peopleMeter = 0;

private:
    void MakeCars();
    // False when an obstacle already has the spot.
    bool Send(EnvironmentObject& object, bool onlyOnStreet, bool backwards, float forwardXOffset);
    void SendCoinRow();
    int FirstLaneBesideTheRider(bool isStreetLane) const;

    std::vector<platform::Template> carTemplates;
    int carsNeeded = 0;
    platform::Ref<platform::Node> carsParentTransform;
    float obstaclesDistance = 25;
    float coinsDistance = 25;
    float obstacleMeter = 0;
    float coinsMeter = 0;
};

}  // namespace zarvo
