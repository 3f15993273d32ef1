/*
 * Lists the kinds of NPC; without explicit values they count from 0 in this order, so inserting
 * one shifts those after it.
 */
#pragma once

namespace zarvo {

enum class NPCType {
    BacheDehati,
    BacheShomali,
    BacheTehrani,
    DokhtarTehrani,
    JahelTehrani,
    Khoroos,
    MardDehati,
    MardTehrani,
    MardShomali,
    Morgh,
    PiremardShomali,
    PiremardTehrani,
    Sag,
    ZanDehati,
    ZanShomali,
    ZanTehrani,
    MardIsfahani,
    ZanIsfahani,
    DokhtareJavoonJ,
    BacheJ,
    Mard1J,
    Mard2J,
    PesareJavanJ,
    ZanJ
};

}  // namespace zarvo
