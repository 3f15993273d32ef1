/*
 * Numbers the kinds of car from 0; None is 11, with kinds after it.
 */
#pragma once

namespace zarvo {

enum class CarType {
    Megan,
    Minibus,
    Nissan,
    Peugeot206,
    Peugeot405,
    Peykan,
    Police,
    Pride,
    Samand,
    Toyota,
    Van,
    None,
    Motor3Wheels,
    JapanVannette,
    JapanVolex
};

}  // namespace zarvo
