#pragma once

#include "platform/coillib/CoilCatalogue.h"
#include "platform/coillib/CoilSurface.h"

// What a rated coil is as a product: connections, designation, dimensions, weight, internal
// volume and list price. Sizes in mm unless the name says otherwise.
namespace coillib {

struct ConnectionChoice
{
    QString text;
    double odMm = 0;
    double idMm = 0;
    bool beyondLargest = false;
};

// Smallest inch connection whose velocity stays at or below `velocity`, not below `smallest`.
ConnectionChoice PipeConnection(const CoilCatalogue& catalogue, double volumeFlowM3s, double velocity, const QString& smallest);
// One inch size below `size`, at least `smallest`.
ConnectionChoice PipeConnectionBelow(const CoilCatalogue& catalogue, const ConnectionChoice& size, const QString& smallest);
// Smallest copper size "NN mm" whose velocity stays at or below `velocity`.
ConnectionChoice CopperConnection(const CoilCatalogue& catalogue, double volumeFlowM3s, double velocity);
// Distributor diameter of a direct-expansion coil, mm.
double DistributorDiameter(int circuits);

enum class CoilPrefix { WaterHeating, WaterCooling, Evaporator, Condenser, Steam, Pair };

QString Designation(CoilPrefix prefix, const QString& geometryName, int rows, double lengthMm, double heightMm, double finPitchMm,
                    int circuits, const QString& connection);

struct ProductFigures
{
    double coilDepth = 0;
    double returnBendOverhang = 0;
    double overallLength = 0;
    double overallHeight = 0;
    double rowsDepth = 0;
    double frameDepth = 0;
    double sectionLength = 0;
    double connectionPosition = 0;
    double weightKg = 0;
    double internalVolumeM3 = 0;
    double price = 0;
};

struct ProductInput
{
    const CoilSurface* surface = nullptr;
    const FinMaterialData* fin = nullptr;
    const TubeMaterialData* tube = nullptr;
    const FrameMaterialData* frame = nullptr;
    int circuits = 1;
    double connectionOdMm = 0;
    bool heatingLength = true;   // heating coils sit in a shorter section
    bool distributor = false;
    bool steamHeaders = false;
};

ProductFigures ProductOf(const ProductInput& input);

// Length the headers and return bends add to the finned length.
double HeaderAllowance(double connectionOdMm, double tubePitchMm, double tubeOdMm);

} // namespace coillib
