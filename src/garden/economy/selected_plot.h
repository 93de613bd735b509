#pragma once

class TreeData;

/// What the economy reads of the garden: the plot that the hub has selected and the tree planted
/// on it. Without a hub or a selected plot the factors are those of a plot never recycled and
/// without bonuses, so a tree outside the garden still plays.
namespace SelectedPlot {

/// The selected plot's tree; null without one.
TreeData* Tree();
float SpeedMultiplier();
int RecycleMultiplier();
int EnergyMultiplier();
int TimeMultiplier();

}  // namespace SelectedPlot
