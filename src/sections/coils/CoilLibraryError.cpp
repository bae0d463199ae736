#include "sections/coils/CoilLibraryError.h"

#include "app/InterfaceText.h"
#include "platform/messages/MessageBox.h"
#include "sections/coils/CoilWarningTexts.h"

namespace {

// Classes of error codes (code / 1000) and their messages.
constexpr int kSilentClass = 8;
constexpr int kTargetNotReachedClass = 2;
constexpr int kTargetImpossibleClass = 3;
constexpr int kFreezingClass = 4;
constexpr int kRefrigerantRangeClass = 5;
constexpr int kNoConvergenceClass = 6;
constexpr int kFluidVelocityClass = 7;
constexpr int kTubeMaterialClass = 11;
constexpr int kNotInitialisedClass = 15;

constexpr int kInputText = 47410;
constexpr int kTargetNotReachedText = 47430;
constexpr int kTargetImpossibleText = 47440;
constexpr int kFreezingText = 47450;
constexpr int kRefrigerantRangeText = 47420;
constexpr int kNoConvergenceText = 47460;
constexpr int kTubeMaterialText = 412250;
constexpr int kNotInitialisedText = 47415;

// The condenser's own codes: one silent, one with the general rating failure.
constexpr int kCondenserSilentCode = 200;
constexpr int kCondenserFailureCode = 101;
constexpr int kRatingFailedText = 47400;

const QString kVelocityLimits = QStringLiteral(". \n MIN=0.2 m/s MAX=3.0 m/s");

// The input errors that name the input stopping the rating: the geometry (also the geometry that
// is not available), the sizes, the air, the fins, the rows, a value that is no number, the glycol
// and the fluid.
struct InputError
{
    int code;
    int textNumber;
};
constexpr InputError kInputErrors[] = {{1001, 47401}, {1013, 47401}, {1002, 47402}, {1003, 47403}, {1004, 47404},
                                       {1005, 47405}, {1006, 47406}, {1007, 47407}, {1008, 47408}};

} // namespace

CoilErrorMessage CoilLibraryErrorMessage(int code, CoilCalculationKind kind)
{
    if (kind == CoilCalculationKind::Condenser) {
        if (code == kCondenserSilentCode)
            return {};
        if (code == kCondenserFailureCode)
            return {kRatingFailedText};
    }
    const int codeClass = code / 1000;
    if (codeClass == kSilentClass)
        return {};
    const bool check = kind == CoilCalculationKind::Check;
    if (const int remark = check ? 0 : CoilWarningTexts::TextNumber(code))
        return {remark};
    for (const InputError& input : kInputErrors) {
        if (!check && input.code == code)
            return {input.textNumber};
    }
    switch (codeClass) {
    case kTargetNotReachedClass: return {kTargetNotReachedText};
    case kTargetImpossibleClass: return {kTargetImpossibleText};
    case kFreezingClass: return {kFreezingText};
    case kRefrigerantRangeClass: return {kRefrigerantRangeText};
    case kNoConvergenceClass: return {kNoConvergenceText};
    case kFluidVelocityClass: return {kTargetImpossibleText, true};
    case kTubeMaterialClass:
        return {kind == CoilCalculationKind::WaterCoil ? kTubeMaterialText : kInputText};
    case kNotInitialisedClass: return {check ? kInputText : kNotInitialisedText};
    default: return {kInputText};  // the input class 1 and any other
    }
}

QString CoilErrorMessageText(const CoilErrorMessage& message)
{
    if (message.textNumber == 0)
        return {};
    QString text = InterfaceText(message.textNumber);
    if (message.velocityLimits)
        text += kVelocityLimits;
    return text;
}

bool ShowCoilLibraryError(int code, CoilCalculationKind kind)
{
    const CoilErrorMessage message = CoilLibraryErrorMessage(code, kind);
    if (message.textNumber == 0)
        return false;
    platform::showMessage(CoilErrorMessageText(message));
    return true;
}
