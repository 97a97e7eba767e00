// The numbers of the scenario files: tuning, per-region yields and limits, zoom, start tables and the
// look. The reasons are in data/scenarios/README.md; keep the two in step.

export const TUNING = {
  Limit_of_Gold: 3000,
  Limit_of_Food: 1500,
  Limit_of_Recruits: 1000,
  Price_For_Bakery: 50,
  Price_For_Mine: 80,
  Price_For_Camp: 60,
  Price_For_Army: 400,
  Profit_For_Tradeing_Gold: 3,
  Profit_For_Tradeing_Food: 2,
};

export const ARMY_TEMPLATE = { Arm_TroopsLimit: 250, Arm_MovementCounts: 1 };

export const ZOOM = {
  Map_V_Size: 2.0,
  Map_F1180_Size: 2.0,
  Map_R_Size: 2.0,
  Map_Min_Scale: 0.5,
  Map_CloseSizeAdding: 0.02,
};

// Economic character of a region: slots, yields per building (the computer's regions yield them
// every turn without buildings), garrison limit and the buildings standing at a historical start.
export const KINDS = {
  city: { slots: 3, bake: 12, mine: 26, camp: 8, garrison: 480, build: ['Mine', 'Bake', 'Null'] },
  farm: { slots: 3, bake: 20, mine: 14, camp: 6, garrison: 320, build: ['Mine', 'Bake', 'Null'] },
  mine: { slots: 3, bake: 8, mine: 30, camp: 6, garrison: 320, build: ['Mine', 'Null', 'Null'] },
  hill: { slots: 2, bake: 8, mine: 16, camp: 11, garrison: 360, build: ['Mine', 'Camp', 'Null'] },
  isle: { slots: 2, bake: 10, mine: 12, camp: 5, garrison: 240, build: ['Mine', 'Null', 'Null'] },
};

// Larger regions yield a little more: the yield is scaled by (area / mean area)^0.25, within 0.8..1.25,
// then by the starting owner's factor (the scenario's yieldByOwner, 1 when it has none); the garrison
// limit by the scenario's garrisonFactor (1 when it has none).
export function regionValues(kind, areaRatio, ownerFactor = 1, garrisonFactor = 1) {
  const k = KINDS[kind];
  const f = Math.min(1.25, Math.max(0.8, areaRatio ** 0.25)) * ownerFactor;
  return {
    Reg_Build_Count: k.slots,
    Profit_From_Bake: Math.round(k.bake * f),
    Profit_From_Mine: Math.round(k.mine * f),
    Profit_From_Camp: Math.round(k.camp * f),
    Reg_GarrisonLimit: Math.round(k.garrison * garrisonFactor),
    Reg_Garrison: Math.round(k.garrison * garrisonFactor),
    Reg_Build_1: k.build[0], Reg_Build_2: k.build[1], Reg_Build_3: k.slots === 3 ? k.build[2] : 'Null',
  };
}

// Light flag colours, one per country, chosen for contrast on the main colour.
export const FLAG_CHOICES = [
  [0.973, 0.933, 0.831, 1], // cream
  [0.961, 0.839, 0.502, 1], // brass
  [1, 1, 1, 1],
  [0.85, 0.9, 0.97, 1], // pale blue
];

const rgba = (hex, a = 1) => [...[0, 2, 4].map((i) => Math.round((parseInt(hex.slice(i, i + 2), 16) / 255) * 1000) / 1000), a];

export const LOOK = {
  MyRedColor: rgba('ff7a64'),
  MyGreenColor: rgba('7fd35a'),
  DeadCountryMainColor: rgba('5a544c'),
  DeadCountryIcoColor: rgba('9a938a'),
  SH_B_Col_Blue: rgba('5b7fa6'),
  SH_B_Col_Green: rgba('6aa84f'),
  SH_B_Col_Gold: rgba('e3b341'),
  SH_B_Col_Red: rgba('c4483a'),
  GColor_100: rgba('86d957'),
  GColor_75: rgba('bcc744'),
  GColor_50: rgba('f2b430'),
  GColor_25: rgba('ee7e35'),
  GColor_0: rgba('e8493a'),
  MyGreen: rgba('6cc24a'),
  MyBlue: rgba('4f8fe0'),
  MyRed: rgba('e0533d'),
  My_Green: rgba('5fc25a'),
  My_Red: rgba('e0533d'),
  My_Gray: rgba('8a837a'),
  Sea_Color: rgba('8fb9d4'),
  Coast_Halo_Color: rgba('d9ecf5'),
  Background_Land_Color: rgba('dcd3bf'),
  Border_Color: rgba('2a1a0e'),
  Country_Border_Color: rgba('1c120a'),
  Sea_Link_Color: rgba('f4f8fb'),
};

// Blink cycle of the tutorial's sights: brass, fading out and back.
export const TUTORIAL_SIGHTS = [1, 0.85, 0.65, 0.45, 0.3, 0.45, 0.65, 0.85].map((a) => [0.961, 0.839, 0.502, a]);

// Stocks of a plain start (the historical start overwrites them with its own table): even, so that a
// plain game is a fair one.
export const PLAIN_STOCKS = { gold: 300, food: 100, recruits: 100 };

// Attitude of the rivals of a plain start: low enough that they declare war in the first turn.
export const RIVALS_ATTITUDE = -90;

export function neutralRelations(n) {
  return Array.from({ length: n }, () => ({
    C_Attitude: new Array(n).fill(0),
    C_Alliances: new Array(n).fill('NO'),
    C_Tradeing: new Array(n).fill('NO'),
    C_Wars: new Array(n).fill('NO'),
  }));
}
