"""Property lists: the picture sheet of light/light.png and the clear-burst particles.

Both are Apple XML property lists. The keys are listed in tools/assets/README.md so that
the game's readers and these files agree."""

from common import asset

HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
        '<plist version="1.0">\n')

# Frames of light/light.png, by left edge: the power source as drawn, the same while its
# number is not reached, and the light version the board tints once it is.
LIGHT_FRAMES = (("power.png", 0), ("power_wait.png", 96), ("power_on.png", 192))

# The burst of yellow-white sparks on every lit bulb of a solved board.
BURST = (
    ("configName", "string", "clear_burst"),
    ("textureFileName", "string", "spark.png"),
    ("maxParticles", "integer", 40),
    ("duration", "real", 0.4),
    ("emissionRate", "real", 100.0),
    ("emitterType", "integer", 0),
    ("angle", "real", 90.0),
    ("angleVariance", "real", 360.0),
    ("speed", "real", 170.0),
    ("speedVariance", "real", 60.0),
    ("gravityx", "real", 0.0),
    ("gravityy", "real", -220.0),
    ("radialAcceleration", "real", 0.0),
    ("radialAccelVariance", "real", 0.0),
    ("tangentialAcceleration", "real", 0.0),
    ("tangentialAccelVariance", "real", 0.0),
    ("particleLifespan", "real", 0.6),
    ("particleLifespanVariance", "real", 0.25),
    ("startParticleSize", "real", 22.0),
    ("startParticleSizeVariance", "real", 8.0),
    ("finishParticleSize", "real", 4.0),
    ("finishParticleSizeVariance", "real", 2.0),
    ("rotationStart", "real", 0.0),
    ("rotationStartVariance", "real", 180.0),
    ("rotationEnd", "real", 0.0),
    ("rotationEndVariance", "real", 180.0),
    ("startColorRed", "real", 1.0),
    ("startColorGreen", "real", 0.92),
    ("startColorBlue", "real", 0.5),
    ("startColorAlpha", "real", 1.0),
    ("startColorVarianceRed", "real", 0.0),
    ("startColorVarianceGreen", "real", 0.08),
    ("startColorVarianceBlue", "real", 0.2),
    ("startColorVarianceAlpha", "real", 0.0),
    ("finishColorRed", "real", 1.0),
    ("finishColorGreen", "real", 0.72),
    ("finishColorBlue", "real", 0.15),
    ("finishColorAlpha", "real", 0.0),
    ("finishColorVarianceRed", "real", 0.0),
    ("finishColorVarianceGreen", "real", 0.0),
    ("finishColorVarianceBlue", "real", 0.0),
    ("finishColorVarianceAlpha", "real", 0.0),
    ("sourcePositionx", "real", 0.0),
    ("sourcePositiony", "real", 0.0),
    ("sourcePositionVariancex", "real", 12.0),
    ("sourcePositionVariancey", "real", 12.0),
    ("blendFuncSource", "integer", 770),
    ("blendFuncDestination", "integer", 1),
)


def _value(kind, value):
    if kind == "real":
        return f"<real>{value:g}</real>"
    return f"<{kind}>{value}</{kind}>"


def light_sheet():
    out = [HEAD, "<dict>\n", "  <key>frames</key>\n", "  <dict>\n"]
    for name, x in LIGHT_FRAMES:
        out.append(f"    <key>{name}</key>\n    <dict>\n"
                   f"      <key>frame</key><string>{{{{{x},0}},{{96,96}}}}</string>\n"
                   "      <key>offset</key><string>{0,0}</string>\n"
                   "      <key>rotated</key><false/>\n"
                   "      <key>sourceSize</key><string>{96,96}</string>\n"
                   "    </dict>\n")
    out.append("  </dict>\n  <key>metadata</key>\n  <dict>\n"
               "    <key>format</key><integer>2</integer>\n"
               "    <key>textureFileName</key><string>light.png</string>\n"
               "    <key>size</key><string>{288,96}</string>\n"
               "  </dict>\n</dict>\n</plist>\n")
    return "".join(out)


def particle_sheet():
    rows = "".join(f"  <key>{key}</key>{_value(kind, value)}\n" for key, kind, value in BURST)
    return f"{HEAD}<dict>\n{rows}</dict>\n</plist>\n"


def make():
    with open(asset("light/light.plist"), "w", encoding="utf-8") as f:
        f.write(light_sheet())
    with open(asset("Particles/particle_texture2.plist"), "w", encoding="utf-8") as f:
        f.write(particle_sheet())
