// The builder's table of cases, apart from the test class: moc cannot read
// raw string literals.
#include "filterchaincases.h"

#include "convert/filters/filterfields.h"

#include <QTest>

#include <functional>

// The only path that caseImageExists accepts. The "/nope.png" row relies on every other path being
// reported missing.
static const QString kImage = QStringLiteral("/img/logo.png");
bool caseImageExists(const QString &path)
{
    return path == kImage;
}

// Starts from the default options and applies one change, so each row states only what differs
// from the defaults.
static FilterOptions with(std::function<void(FilterOptions &)> change)
{
    FilterOptions o = defaultFilterOptions();
    change(o);
    return o;
}

// Expected strings follow one rule: one filter gives -vf, two or more give -filter_complex joined
// by commas, and an overlay always needs -filter_complex plus an extra " -i" input.
void addBuilderRows()
{
    QTest::addColumn<FilterOptions>("options");
    QTest::addColumn<QString>("filterArg");
    QTest::addColumn<QString>("extraInputArg");
    using O = FilterOptions &;
    // The defaults enable no filter, so both arguments are empty.
    QTest::newRow("nothing") << defaultFilterOptions() << ""
                             << "";
    QTest::newRow("Resize") << with([](O o) { o.resizeEnabled = true; })
                            << R"(-vf "scale=1280:720")"
                            << "";
    QTest::newRow("Crop") << with([](O o) { o.cropEnabled = true; })
                          << R"(-vf "crop=1280:720:320:180")"
                          << "";
    QTest::newRow("Add Padding") << with([](O o) { o.padEnabled = true; })
                                 << R"(-vf "pad=1280:720:100:100")"
                                 << "";
    // Enabling the overlay with the default image path drops the overlay without any error, and no
    // extra input is added.
    QTest::newRow("Overlay, no image") << with([](O o) { o.overlayEnabled = true; }) << ""
                                       << "";
    QTest::newRow("Add Text") << with([](O o) {
        o.textEnabled = true;
    }) << R"(-vf "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white")"
                              << "";
    QTest::newRow("Fade-in") << with([](O o) { o.fadeInEnabled = true; })
                             << R"(-vf "fade=in:1:100:color=yellow")"
                             << "";
    QTest::newRow("Fade-out") << with([](O o) { o.fadeOutEnabled = true; })
                              << R"(-vf "fade=out:1:100:color=red")"
                              << "";
    QTest::newRow("Color Balance") << with([](O o) { o.colorBalanceEnabled = true; })
                                   << R"(-vf "colorbalance=rs=0:gs=0.5:bs=1")"
                                   << "";
    QTest::newRow("Rotate") << with([](O o) { o.rotateEnabled = true; }) << R"(-vf "transpose=1")"
                            << "";
    // UpsideDown becomes two transposes. Being two filters, they already need -filter_complex.
    QTest::newRow("Rotate 180") << with([](O o) {
        o.rotateEnabled = true;
        o.rotateMode = RotateMode::UpsideDown;
    }) << R"(-filter_complex "transpose=2,transpose=2")"
                                << "";
    QTest::newRow("Resize and Rotate")
        << with([](O o) { o.resizeEnabled = o.rotateEnabled = true; })
        << R"(-filter_complex "scale=1280:720,transpose=1")"
        << "";
    QTest::newRow("Fade-in and Fade-out")
        << with([](O o) { o.fadeInEnabled = o.fadeOutEnabled = true; })
        << R"(-filter_complex "fade=in:1:100:color=yellow,fade=out:1:100:color=red")"
        << "";
    const auto all = [](O o) {
        o.resizeEnabled = o.cropEnabled = o.padEnabled = o.overlayEnabled = o.textEnabled = true;
        o.fadeInEnabled = o.fadeOutEnabled = o.colorBalanceEnabled = o.rotateEnabled = true;
    };
    // The order is fixed whatever was set: scale, crop, pad, overlay, drawtext, fade-in, fade-out,
    // colorbalance, transpose. Here the overlay is left out because no image exists.
    QTest::newRow("everything, no image")
        << with(all)
        << R"(-filter_complex "scale=1280:720,crop=1280:720:320:180,pad=1280:720:100:100,drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white,fade=in:1:100:color=yellow,fade=out:1:100:color=red,colorbalance=rs=0:gs=0.5:bs=1,transpose=1")"
        << "";
    // overlay=0:0 sits right after pad, and the image arrives as a second input with a leading
    // space, ready to append.
    QTest::newRow("everything with image") << with([all](O o) {
        all(o);
        o.overlayImageFile = kImage;
    }) << R"(-filter_complex "scale=1280:720,crop=1280:720:320:180,pad=1280:720:100:100,overlay=0:0,drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=white,fade=in:1:100:color=yellow,fade=out:1:100:color=red,colorbalance=rs=0:gs=0.5:bs=1,transpose=1")"
                                           << R"( -i "/img/logo.png")";
    // The overlay needs a second input, so even alone it is a complex graph.
    QTest::newRow("overlay alone") << with([](O o) {
        o.overlayEnabled = true;
        o.overlayImageFile = kImage;
    }) << R"(-filter_complex "overlay=0:0")"
                                   << R"( -i "/img/logo.png")";
    // A missing image drops the overlay and its input. Only scale is left, so the argument falls
    // back to -vf.
    QTest::newRow("overlay, missing file, with resize") << with([](O o) {
        o.overlayEnabled = o.resizeEnabled = true;
        o.overlayImageFile = QStringLiteral("/nope.png");
    }) << R"(-vf "scale=1280:720")"
                                                        << "";
    // Empty text or an empty text colour drops drawtext entirely, unlike the fade colour further
    // down.
    QTest::newRow("text empty") << with([](O o) {
        o.textEnabled = true;
        o.textContent.clear();
    }) << ""
                                << "";
    QTest::newRow("text colour empty") << with([](O o) {
        o.textEnabled = true;
        o.textColor.clear();
    }) << ""
                                       << "";
    // Blank-only text is kept, not trimmed. Unlike the plain default word, it is wrapped in
    // backslash-escaped quotes.
    QTest::newRow("text of blanks kept") << with([](O o) {
        o.textEnabled = true;
        o.textContent = QStringLiteral("   ");
    }) << R"(-vf "drawtext=text=\'   \':x=0:y=0:fontsize=24:fontcolor=white")"
                                         << "";
    // The comma becomes \, and the apostrophe becomes \'\\\'\' (close quote, escaped quote,
    // reopen). Colons stay as typed inside the quotes.
    QTest::newRow("text with colon, quote, comma") << with([](O o) {
        o.textEnabled = true;
        o.textContent = QStringLiteral("Time: 10:00, it's");
    }) << R"(-vf "drawtext=text=\'Time: 10:00\, it\'\\\'\'s\':x=0:y=0:fontsize=24:fontcolor=white")"
                                                   << "";
    // The percent sign and the backslash both get extra backslashes. drawnTextIsLiteral checks by
    // rendering that these escapes still draw the characters as typed.
    QTest::newRow("text with percent and backslash") << with([](O o) {
        o.textEnabled = true;
        o.textContent = QStringLiteral("100% a\\b");
    }) << R"(-vf "drawtext=text=\'100\\% a\\\\b\':x=0:y=0:fontsize=24:fontcolor=white")"
                                                     << "";
    // Only the trailing blank is trimmed; the @0.5 alpha suffix passes through unchanged.
    QTest::newRow("colour as typed, trailing blank trimmed") << with([](O o) {
        o.textEnabled = true;
        o.textColor = QStringLiteral("red@0.5 ");
    }) << R"(-vf "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=red@0.5")"
                                                             << "";
    // An empty fade colour still emits "color=" with nothing after it, instead of dropping the
    // fade.
    QTest::newRow("fade colour empty") << with([](O o) {
        o.fadeInEnabled = true;
        o.fadeInColor.clear();
    }) << R"(-vf "fade=in:1:100:color=")"
                                       << "";
    // A tab and a space at the end are trimmed, even for the first filter of a complex chain.
    QTest::newRow("fade colour trailing blank mid-chain") << with([](O o) {
        o.fadeInEnabled = o.fadeOutEnabled = true;
        o.fadeInColor = QStringLiteral("blue\t ");
    }) << R"(-filter_complex "fade=in:1:100:color=blue,fade=out:1:100:color=red")"
                                                          << "";
    // One empty colour balance field drops the whole colorbalance filter.
    QTest::newRow("colour balance one empty") << with([](O o) {
        o.colorBalanceEnabled = true;
        o.colorBalanceGreen.clear();
    }) << ""
                                              << "";
    // Only trailing blanks are trimmed: " 0" keeps its leading space while "1 " loses its trailing
    // one.
    QTest::newRow("colour balance blanks") << with([](O o) {
        o.colorBalanceEnabled = true;
        o.colorBalanceRed = QStringLiteral(" 0");
        o.colorBalanceBlue = QStringLiteral("1 ");
    }) << R"(-vf "colorbalance=rs= 0:gs=0.5:bs=1")"
                                           << "";
    // A colour is one option value: it can never add options or filters.
    QTest::newRow("colour holding a filter") << with([](O o) {
        o.textEnabled = true;
        o.textColor = QStringLiteral("white,metadata=mode=print:file=/x");
    }) << R"(-vf "drawtext=text='Norvelt':x=0:y=0:fontsize=24:fontcolor=\'white\,metadata=mode=print:file=/x\'")"
                                             << "";
    // The quote, brackets and semicolon are each escaped, so the value cannot close its quotes or
    // name new graph pads.
    QTest::newRow("fade colour holding quotes and brackets") << with([](O o) {
        o.fadeOutEnabled = true;
        o.fadeOutColor = QStringLiteral("red'[out];[in]");
    }) << R"(-vf "fade=out:1:100:color=\'red\'\\\'\'\[out\]\;\[in\]\'")"
                                                             << "";
    // The colon inside the quoted value keeps "pl=1" part of bs instead of a separate colorbalance
    // option.
    QTest::newRow("colour balance option added") << with([](O o) {
        o.colorBalanceEnabled = true;
        o.colorBalanceBlue = QStringLiteral("1:pl=1");
    }) << R"(-vf "colorbalance=rs=0:gs=0.5:bs=\'1:pl=1\'")"
                                                 << "";
    // Enabled with NoRotation yields no filter at all.
    QTest::newRow("rotate, none chosen") << with([](O o) {
        o.rotateEnabled = true;
        o.rotateMode = RotateMode::NoRotation;
    }) << ""
                                         << "";
    QTest::newRow("rotate 180 with resize") << with([](O o) {
        o.rotateEnabled = o.resizeEnabled = true;
        o.rotateMode = RotateMode::UpsideDown;
    }) << R"(-filter_complex "scale=1280:720,transpose=2,transpose=2")"
                                            << "";
    // A negative width is passed to scale as it is, e.g. -1 gives "scale=-1:720".
    QTest::newRow("negative numbers") << with([](O o) {
        o.resizeEnabled = true;
        o.resizeWidth = -1;
    }) << R"(-vf "scale=-1:720")"
                                      << "";
    // Keeping the shape scales down to fit within 1280x720 at even sizes, then pads back to the
    // full 1280x720, centred in black.
    QTest::newRow("Resize keeping the shape, padded") << with([](O o) {
        o.resizeEnabled = o.resizeKeepAspect = true;
    }) << R"(-vf "scale=1280:720:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=1280:720:(ow-iw)/2:(oh-ih)/2:color=black")"
                                                      << "";
    // resizeNoPad drops the pad step, leaving only the fitted 640x360 scale.
    QTest::newRow("Resize keeping the shape, no padding") << with([](O o) {
        o.resizeEnabled = o.resizeKeepAspect = o.resizeNoPad = true;
        o.resizeWidth = 640;
        o.resizeHeight = 360;
    }) << R"(-vf "scale=640:360:force_original_aspect_ratio=decrease:force_divisible_by=2")"
                                                          << "";
    // resizeNoPad has no effect unless resizeKeepAspect is also set.
    QTest::newRow("no padding alone keeps nothing")
        << with([](O o) { o.resizeEnabled = o.resizeNoPad = true; }) << R"(-vf "scale=1280:720")"
        << "";
    QTest::newRow("kept shape, rotated after") << with([](O o) {
        o.resizeEnabled = o.resizeKeepAspect = o.rotateEnabled = true;
    }) << R"(-filter_complex "scale=1280:720:force_original_aspect_ratio=decrease:force_divisible_by=2,pad=1280:720:(ow-iw)/2:(oh-ih)/2:color=black,transpose=1")"
                                               << "";
    // The Seconds unit switches to st and d options. The defaults give st=0 and d=1, unlike the
    // frame form "in:1:100".
    QTest::newRow("Fade-in in seconds, defaults") << with([](O o) {
        o.fadeInEnabled = true;
        o.fadeInUnit = FadeUnit::Seconds;
    }) << R"(-vf "fade=in:st=0:d=1:color=yellow")"
                                                  << "";
    // d is end minus start: 3.25 - 2 = 1.25, with st=2.
    QTest::newRow("Fade-in from 2 s to 3.25 s") << with([](O o) {
        o.fadeInEnabled = true;
        o.fadeInUnit = FadeUnit::Seconds;
        o.fadeInStartSeconds = 2;
        o.fadeInEndSeconds = 3.25;
        o.fadeInColor = QStringLiteral("#000000@0.5");
    }) << R"(-vf "fade=in:st=2:d=1.25:color=#000000@0.5")"
                                                << "";
    // Reversed times are swapped: start 0.5, end 1.5, so st=0.5 and d=1.
    QTest::newRow("Fade-in times the wrong way round") << with([](O o) {
        o.fadeInEnabled = true;
        o.fadeInUnit = FadeUnit::Seconds;
        o.fadeInStartSeconds = 1.5;
        o.fadeInEndSeconds = 0.5;
    }) << R"(-vf "fade=in:st=0.5:d=1:color=yellow")"
                                                       << "";
    // Equal times give a duration of 0, which is raised to 0.001 so the fade acts as a cut.
    QTest::newRow("Fade-in of no length is a cut") << with([](O o) {
        o.fadeInEnabled = true;
        o.fadeInUnit = FadeUnit::Seconds;
        o.fadeInStartSeconds = o.fadeInEndSeconds = 1;
    }) << R"(-vf "fade=in:st=1:d=0.001:color=yellow")"
                                                   << "";
    // Values of disabled filters, such as an existing image or empty text, change nothing.
    QTest::newRow("disabled ignores values") << with([](O o) {
        o.overlayImageFile = kImage;
        o.textContent.clear();
    }) << ""
                                             << "";
}
