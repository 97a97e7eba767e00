// What each campaign map is made of: the view, the modern countries whose land it plays on, and one
// seat per region at a real historical seat. Everything else (shapes, neighbours, anchors) is derived.
//
// Region fields: key (stable id used by the armies list), en / ru names, at = [lat, lon] of the seat,
// o = starting owner, t = rightful owner when history gives another claim (defaults to o),
// k = economic character (see values.mjs), land = may receive the Vikings' landing (V only),
// grow = [lat, lon] the region's cell grows from when the seat lies off the region's centre (the
// relaxation that evens out sizes leaves it in place), isles = [[lat, lon]] points on islands
// without a seat that belong to this region rather than to the nearest one.
//
// Scenario fields besides the view and the regions: plainRivals, the pairs of countries that start a
// plain game ready for war; relations, pairs whose starting attitude or alliance, trade and war flags
// the campaign file sets; yieldByOwner, a factor on the yields of each starting owner's regions;
// garrisonFactor, a factor on every garrison limit; tuning and armyTemplate, values of the shared
// tables (values.mjs) that this campaign sets otherwise; plainStocks, a plain start's stocks by
// country where they are not the even ones of values.mjs.
// The reasons for each are in data/scenarios/README.md.

// Natural Earth ids (ISO 3166 numeric) of the countries used.
export const NE = {
  UK: '826', IE: '372', IM: '833', FR: '250', BE: '056', LU: '442', NL: '528',
  ES: '724', PT: '620', AD: '020', GI: '292', JE: '832', GG: '831',
};

export const SCENARIOS = {
  V: {
    title: 'British Isles in the Viking age',
    plainRivals: [[1, 3], [1, 2]],
    tuning: { Price_For_Army: 500 },
    // Relations of both starts that the historical table leaves to the map (it writes every pair of
    // the four kingdoms, and nothing of the Vikings'): the alliance of Dublin's Norse with the Scots
    // and the Irish (Brunanburh, 937).
    relations: [
      { pair: [0, 3], att: 60, alliance: true }, { pair: [0, 4], att: 60, alliance: true },
    ],
    view: { lon: [-11.2, 2.3], lat: [49.75, 61.0] },
    parallels: [51, 59], centerLon: -4,
    height: 2160,
    countries: [NE.UK, NE.IE, NE.IM],
    clip: null,
    names: [
      ['Vikings', 'Викинги'], ['England', 'Англия'], ['Wales', 'Уэльс'],
      ['Scotland', 'Шотландия'], ['Ireland', 'Ирландия'],
    ],
    // Hues the country colours are searched around (degrees of OKLCH hue): Norse violet, English red,
    // Welsh green, Scottish blue, Irish orange.
    hues: [300, 27, 150, 255, 60],
    regions: [
      { key: 'northumbria', en: 'Northumbria', ru: 'Нортумбрия', at: [55.580, -1.830], grow: [55.050, -1.750], o: 1, k: 'hill', land: true },
      { key: 'cumbria', en: 'Cumbria', ru: 'Камбрия', at: [54.891, -2.933], grow: [54.550, -3.050], o: 1, t: 3, k: 'hill' },
      { key: 'jorvik', en: 'Jorvik', ru: 'Йорвик', at: [53.958, -1.080], o: 1, t: 0, k: 'city' },
      { key: 'cheshire', en: 'Cheshire', ru: 'Чешир', at: [53.190, -2.891], o: 1, k: 'farm' },
      { key: 'fiveboroughs', en: 'Five Boroughs', ru: 'Пять бургов', at: [52.954, -1.158], grow: [52.950, -0.950], o: 1, t: 0, k: 'farm' },
      { key: 'mercia', en: 'Mercia', ru: 'Мерсия', at: [52.634, -1.695], grow: [52.550, -1.950], o: 1, k: 'city' },
      { key: 'hwicce', en: 'Hwicce', ru: 'Хвикке', at: [51.950, -2.100], o: 1, k: 'farm' },
      { key: 'eastanglia', en: 'East Anglia', ru: 'Восточная Англия', at: [52.413, 0.751], grow: [52.300, 0.800], o: 1, t: 0, k: 'farm' },
      { key: 'essex', en: 'Essex', ru: 'Эссекс', at: [51.745, 0.600], grow: [51.780, 0.550], o: 1, k: 'farm' },
      { key: 'london', en: 'London', ru: 'Лондон', at: [51.507, -0.128], grow: [51.600, -0.500], o: 1, k: 'city' },
      { key: 'kent', en: 'Kent', ru: 'Кент', at: [51.280, 1.080], grow: [51.220, 0.750], o: 1, k: 'farm' },
      { key: 'wessex', en: 'Wessex', ru: 'Уэссекс', at: [51.063, -1.308], grow: [51.150, -1.700], o: 1, k: 'city' },
      { key: 'dumnonia', en: 'Devon', ru: 'Девон', at: [50.726, -3.527], grow: [50.750, -3.800], o: 1, k: 'farm' },
      { key: 'gwynedd', en: 'Gwynedd', ru: 'Гвинед', at: [53.240, -4.010], o: 2, k: 'city' },
      { key: 'powys', en: 'Powys', ru: 'Поуис', at: [52.684, -3.309], o: 2, k: 'hill' },
      { key: 'deheubarth', en: 'Deheubarth', ru: 'Дехейбарт', at: [51.875, -4.018], o: 2, k: 'hill' },
      { key: 'morgannwg', en: 'Morgannwg', ru: 'Морганнуг', at: [51.560, -3.300], o: 2, k: 'mine' },
      { key: 'mann', en: 'Mann', ru: 'Мэн', at: [54.221, -4.600], o: 2, t: 0, k: 'isle' },
      { key: 'orkney', en: 'Orkney', ru: 'Оркни', at: [59.000, -3.150], o: 3, t: 0, k: 'isle' },
      { key: 'caithness', en: 'Caithness', ru: 'Кейтнесс', at: [58.594, -3.527], o: 3, t: 0, k: 'hill' },
      { key: 'sudreyjar', en: 'Sudreyjar', ru: 'Гебриды', at: [58.250, -6.550], o: 3, t: 0, k: 'isle', isles: [[57.300, -6.250]] },
      { key: 'ross', en: 'Ross', ru: 'Росс', at: [57.596, -4.428], o: 3, k: 'hill' },
      { key: 'moray', en: 'Moray', ru: 'Морей', at: [57.649, -3.318], o: 3, k: 'farm' },
      { key: 'alba', en: 'Alba', ru: 'Альба', at: [56.417, -3.436], o: 3, k: 'city' },
      { key: 'dalriata', en: 'Dal Riata', ru: 'Дал Риада', at: [56.087, -5.478], o: 3, k: 'hill' },
      { key: 'strathclyde', en: 'Strathclyde', ru: 'Стратклайд', at: [55.960, -4.540], o: 3, k: 'farm' },
      { key: 'lothian', en: 'Lothian', ru: 'Лотиан', at: [55.949, -3.191], grow: [55.850, -3.150], o: 3, k: 'farm' },
      { key: 'galloway', en: 'Galloway', ru: 'Галлоуэй', at: [54.900, -4.300], o: 3, k: 'hill' },
      { key: 'aileach', en: 'Aileach', ru: 'Айлех', at: [55.024, -7.428], o: 4, k: 'hill' },
      { key: 'ulaid', en: 'Ulaid', ru: 'Улад', at: [54.328, -5.716], o: 4, k: 'farm' },
      { key: 'connacht', en: 'Connacht', ru: 'Коннахт', at: [53.800, -8.300], o: 4, k: 'hill' },
      { key: 'mide', en: 'Mide', ru: 'Миде', at: [53.579, -6.611], grow: [53.550, -7.150], o: 4, k: 'city' },
      { key: 'dublin', en: 'Dublin', ru: 'Дублин', at: [53.349, -6.260], grow: [53.300, -6.350], o: 4, t: 0, k: 'city' },
      { key: 'leinster', en: 'Leinster', ru: 'Лейнстер', at: [52.590, -6.497], o: 4, k: 'farm' },
      { key: 'munster', en: 'Munster', ru: 'Мунстер', at: [52.516, -7.886], o: 4, k: 'farm' },
      { key: 'desmond', en: 'Desmond', ru: 'Десмонд', at: [52.060, -9.510], o: 4, k: 'hill' },
      // Appended regions: saves and outside checks address regions by index, so new ones go last.
      { key: 'sussex', en: 'Sussex', ru: 'Суссекс', at: [50.873, 0.008], grow: [50.930, 0.100], o: 1, k: 'farm' },
      { key: 'cornwall', en: 'Cornwall', ru: 'Корнуолл', at: [50.471, -4.718], grow: [50.380, -4.900], o: 1, k: 'mine' },
      { key: 'shetland', en: 'Shetland', ru: 'Шетланд', at: [60.250, -1.250], o: 3, t: 0, k: 'isle' },
    ],
    // Islands Natural Earth leaves out at this scale, drawn from their outlines ([lat, lon]): Lindisfarne,
    // the first monastery the Vikings sacked (793), and Iona, Columba's (795). Too small for a region's
    // name and shield, they belong to the region around them.
    islets: [
      { name: 'Lindisfarne', ring: [[55.690, -1.800], [55.687, -1.778], [55.680, -1.770], [55.670, -1.782], [55.666, -1.800], [55.670, -1.815], [55.676, -1.832], [55.680, -1.846], [55.684, -1.840], [55.684, -1.818]] },
      { name: 'Iona', ring: [[56.357, -6.392], [56.345, -6.382], [56.330, -6.387], [56.312, -6.395], [56.304, -6.412], [56.315, -6.438], [56.331, -6.440], [56.348, -6.420]] },
    ],
    // Towns each region is known by, [name, lat, lon, region key]: the generator refuses a map that
    // puts one in another region.
    towns: [
      ['Bamburgh', 55.609, -1.709, 'northumbria'], ['Newcastle', 54.978, -1.614, 'northumbria'],
      ['Durham', 54.776, -1.575, 'northumbria'], ['Hexham', 54.971, -2.101, 'northumbria'],
      ['Hartlepool', 54.690, -1.212, 'northumbria'], ['Carlisle', 54.891, -2.933, 'cumbria'],
      ['York', 53.958, -1.080, 'jorvik'], ['Whitby', 54.486, -0.615, 'jorvik'],
      ['Lincoln', 53.234, -0.538, 'fiveboroughs'], ['Nottingham', 52.954, -1.158, 'fiveboroughs'],
      ['Derby', 52.922, -1.476, 'fiveboroughs'], ['Leicester', 52.637, -1.135, 'fiveboroughs'],
      ['Stamford', 52.652, -0.480, 'fiveboroughs'], ['Tamworth', 52.634, -1.695, 'mercia'],
      ['Norwich', 52.630, 1.297, 'eastanglia'], ['Ipswich', 52.059, 1.155, 'eastanglia'],
      ['Cambridge', 52.205, 0.122, 'eastanglia'], ['Colchester', 51.889, 0.901, 'essex'],
      ['Chelmsford', 51.736, 0.479, 'essex'], ['London', 51.507, -0.128, 'london'],
      ['Canterbury', 51.280, 1.080, 'kent'], ['Dover', 51.128, 1.313, 'kent'],
      ['Chichester', 50.837, -0.779, 'sussex'], ['Lewes', 50.873, 0.008, 'sussex'],
      ['Hastings', 50.854, 0.573, 'sussex'], ['Rochester', 51.388, 0.506, 'kent'], ['Winchester', 51.063, -1.308, 'wessex'],
      ['Exeter', 50.726, -3.527, 'dumnonia'], ['Tavistock', 50.550, -4.144, 'dumnonia'],
      ['Bodmin', 50.471, -4.718, 'cornwall'], ['Truro', 50.263, -5.051, 'cornwall'],
      ['Tara', 53.579, -6.611, 'mide'], ['Mullingar', 53.526, -7.338, 'mide'],
      ['Dublin', 53.349, -6.260, 'dublin'], ['Stornoway', 58.209, -6.387, 'sudreyjar'],
      ['Portree', 57.412, -6.194, 'sudreyjar'], ['Dingwall', 57.596, -4.428, 'ross'],
      ['Kirkwall', 58.981, -2.960, 'orkney'], ['Lerwick', 60.155, -1.145, 'shetland'],
      ['Edinburgh', 55.953, -3.189, 'lothian'], ['Whithorn', 54.733, -4.417, 'galloway'],
      ['Lindisfarne', 55.680, -1.800, 'northumbria'], ['Iona', 56.331, -6.410, 'dalriata'],
    ],
    armies: [
      { at: 'mercia', owner: 1, troops: 150 }, { at: 'wessex', owner: 1, troops: 150 },
      { at: 'powys', owner: 2, troops: 100 }, { at: 'alba', owner: 3, troops: 150 },
      { at: 'mide', owner: 4, troops: 120 },
    ],
  },

  F1180: {
    title: 'Kingdom of France about 1180',
    plainRivals: [[0, 3], [0, 1]],
    yieldByOwner: [0.6, 1.0, 1.3, 1.2, 1.5],
    // The great fiefs start a plain game with a lord's hoard, the crown with its 23 regions.
    plainStocks: {
      gold: [300, 700, 700, 700, 700], food: [100, 150, 150, 150, 150], recruits: [100, 500, 500, 500, 500],
    },
    view: { lon: [-5.4, 8.2], lat: [42.25, 51.75] },
    parallels: [44, 50], centerLon: 2.2,
    height: 2160,
    // The Channel Islands (Jersey, Guernsey) were Norman, and join the Bessin across the water.
    countries: [NE.FR, NE.BE, NE.LU, NE.NL, NE.JE, NE.GG],
    // The realm ends a little east of the Scheldt, Meuse, Saône and Rhône (Hainaut and Namur, imperial
    // fiefs held by the count of Hainaut, are in; Brabant, Lorraine, Franche-Comté and Provence are
    // out); in the north only the Flemish bank of the Western Scheldt is taken from the Netherlands.
    // Verdun, Lyon and Arles, imperial cities on the frontier rivers, stay just outside.
    clip: [
      [-6.5, 52.5], [2.9, 52.5], [3.25, 51.47], [3.9, 51.43], [4.26, 51.37], [4.42, 51.22],
      [4.12, 51.02], [4.05, 50.85], [4.25, 50.72], [4.6, 50.6], [5.0, 50.64], [5.35, 50.52],
      [5.45, 50.25], [5.25, 49.95], [5.05, 49.72], [5.22, 49.35], [5.28, 49.1], [5.72, 48.78], [5.76, 48.2],
      [5.62, 47.85], [5.58, 47.42], [5.3, 46.9], [5.05, 46.6], [4.97, 46.2], [4.88, 45.95],
      [4.79, 45.8], [4.77, 45.7], [4.84, 45.5], [4.84, 45.0], [4.76, 44.5], [4.73, 44.0], [4.66, 43.82],
      [4.6, 43.7], [4.5, 43.55], [4.42, 43.42], [4.42, 41.0], [-6.5, 41.0],
    ],
    // Corsica lies east of the view and is not part of the realm.
    names: [
      ['Kingdom of France', 'Королевство Франция'], ['Champagne County', 'Графство Шампань'],
      ['The Duchy of Burgundy', 'Герцогство Бургундия'], ['Flanders County', 'Графство Фландрия'],
      ['Hainaut County', 'Графство Эно'],
    ],
    hues: [262, 150, 20, 85, 330],
    regions: [
      { key: 'cornouaille', en: 'Cornouaille', ru: 'Корнуай', at: [48.100, -4.000], o: 0, k: 'hill' },
      { key: 'brittany', en: 'Brittany', ru: 'Бретань', at: [48.117, -1.678], o: 0, k: 'farm' },
      { key: 'bessin', en: 'Bessin', ru: 'Бессен', at: [49.276, -0.703], o: 0, k: 'farm' },
      { key: 'normandy', en: 'Normandy', ru: 'Нормандия', at: [49.443, 1.099], o: 0, k: 'city' },
      { key: 'maine', en: 'Maine', ru: 'Мен', at: [48.006, 0.199], o: 0, k: 'farm' },
      { key: 'anjou', en: 'Anjou', ru: 'Анжу', at: [47.473, -0.551], o: 0, k: 'city' },
      { key: 'poitou', en: 'Poitou', ru: 'Пуату', at: [46.580, 0.340], o: 0, k: 'farm' },
      { key: 'saintonge', en: 'Saintonge', ru: 'Сентонж', at: [45.745, -0.633], o: 0, k: 'farm' },
      { key: 'bordelais', en: 'Bordelais', ru: 'Бордле', at: [44.838, -0.579], o: 0, k: 'city' },
      { key: 'gascony', en: 'Gascony', ru: 'Гасконь', at: [43.646, -0.300], o: 0, k: 'hill' },
      { key: 'toulouse', en: 'Toulouse', ru: 'Тулуза', at: [43.605, 1.444], o: 0, k: 'city' },
      { key: 'languedoc', en: 'Béziers', ru: 'Безье', at: [43.300, 3.200], o: 0, k: 'farm' },
      { key: 'rouergue', en: 'Rouergue', ru: 'Руэрг', at: [44.350, 2.575], o: 0, k: 'mine' },
      { key: 'perigord', en: 'Périgord', ru: 'Перигор', at: [45.184, 0.721], o: 0, k: 'farm' },
      { key: 'limousin', en: 'Limousin', ru: 'Лимузен', at: [45.834, 1.261], o: 0, k: 'mine' },
      { key: 'auvergne', en: 'Auvergne', ru: 'Овернь', at: [45.778, 3.087], o: 0, k: 'hill' },
      { key: 'velay', en: 'Velay', ru: 'Веле', at: [45.043, 3.885], o: 0, k: 'mine' },
      { key: 'berry', en: 'Berry', ru: 'Берри', at: [47.081, 2.399], o: 0, k: 'farm' },
      { key: 'orleanais', en: 'Orléanais', ru: 'Орлеане', at: [47.902, 1.909], o: 0, k: 'farm' },
      { key: 'iledefrance', en: 'Paris', ru: 'Париж', at: [48.857, 2.352], o: 0, k: 'city' },
      { key: 'nivernais', en: 'Nivernais', ru: 'Ниверне', at: [46.990, 3.159], o: 0, k: 'mine' },
      { key: 'reims', en: 'Reims', ru: 'Реймс', at: [49.258, 4.032], o: 1, k: 'city' },
      { key: 'brie', en: 'Brie', ru: 'Бри', at: [48.560, 3.299], o: 1, k: 'farm' },
      { key: 'champagne', en: 'Troyes', ru: 'Труа', at: [48.297, 4.074], o: 1, k: 'city' },
      { key: 'bassigny', en: 'Bassigny', ru: 'Бассиньи', at: [48.111, 5.139], o: 1, k: 'hill' },
      { key: 'dijon', en: 'Dijon', ru: 'Дижон', at: [47.322, 5.041], o: 2, k: 'city' },
      { key: 'autunois', en: 'Autunois', ru: 'Отёнуа', at: [46.951, 4.299], o: 2, k: 'mine' },
      { key: 'maconnais', en: 'Mâconnais', ru: 'Маконне', at: [46.307, 4.828], o: 2, k: 'farm' },
      { key: 'flanders', en: 'Flanders', ru: 'Фландрия', at: [51.209, 3.225], o: 3, k: 'city' },
      { key: 'artois', en: 'Artois', ru: 'Артуа', at: [50.291, 2.777], o: 3, t: 0, k: 'farm', grow: [50.45, 2.62] },
      { key: 'amienois', en: 'Amiénois', ru: 'Амьенуа', at: [49.894, 2.296], o: 3, t: 0, k: 'farm' },
      { key: 'vermandois', en: 'Vermandois', ru: 'Вермандуа', at: [49.847, 3.287], o: 3, k: 'farm' },
      { key: 'hainaut', en: 'Hainaut', ru: 'Эно', at: [50.454, 3.952], o: 4, k: 'city' },
      { key: 'namur', en: 'Namur', ru: 'Намюр', at: [50.467, 4.867], o: 4, k: 'mine' },
      // Appended after the first map of this campaign (indices are kept for saves and checks):
      // Flanders split at the Lys, Touraine out of Poitou, the county of Nantes out of Anjou.
      { key: 'lille', en: 'Lille', ru: 'Лилль', at: [50.637, 3.063], o: 3, k: 'city', grow: [50.75, 3.05] },
      { key: 'touraine', en: 'Touraine', ru: 'Турень', at: [47.394, 0.684], o: 0, k: 'farm' },
      { key: 'nantes', en: 'Nantes', ru: 'Нант', at: [47.218, -1.554], o: 0, k: 'farm' },
    ],
    // Towns each region is known by, [name, lat, lon, region key]: the generator refuses a map that
    // puts one in another region. Douai, Flemish in 1180, lies 22 km from Arras and falls in Artois.
    towns: [
      ['Bruges', 51.209, 3.225, 'flanders'], ['Ghent', 51.054, 3.717, 'flanders'],
      ['Lille', 50.637, 3.063, 'lille'], ['Ypres', 50.851, 2.885, 'lille'], ['Kortrijk', 50.828, 3.265, 'lille'],
      ['Dunkirk', 51.034, 2.377, 'lille'], ['Arras', 50.291, 2.777, 'artois'], ['Saint-Omer', 50.750, 2.252, 'artois'],
      ['Aire', 50.639, 2.397, 'artois'], ['Hesdin', 50.374, 2.038, 'artois'], ['Lens', 50.432, 2.832, 'artois'],
      ['Bapaume', 50.104, 2.849, 'artois'], ['Mons', 50.454, 3.952, 'hainaut'], ['Valenciennes', 50.358, 3.523, 'hainaut'],
      ['Namur', 50.467, 4.867, 'namur'], ['Saint-Quentin', 49.848, 3.287, 'vermandois'], ['Péronne', 49.930, 2.930, 'vermandois'],
      ['Amiens', 49.894, 2.296, 'amienois'], ['Tours', 47.394, 0.684, 'touraine'], ['Chinon', 47.167, 0.242, 'touraine'],
      ['Loches', 47.128, 0.995, 'touraine'], ['Angers', 47.478, -0.563, 'anjou'], ['Saumur', 47.260, -0.077, 'anjou'],
      ['Rennes', 48.117, -1.678, 'brittany'], ['Nantes', 47.218, -1.554, 'nantes'], ['Quimper', 47.996, -4.102, 'cornouaille'],
      ['Poitiers', 46.580, 0.340, 'poitou'], ['Le Mans', 48.006, 0.199, 'maine'], ['Orléans', 47.902, 1.909, 'orleanais'],
      ['Rouen', 49.443, 1.099, 'normandy'], ['Caen', 49.180, -0.370, 'bessin'], ['Bayeux', 49.276, -0.703, 'bessin'],
      ['Jersey', 49.210, -2.130, 'bessin'], ['Guernsey', 49.450, -2.580, 'bessin'], ['Paris', 48.857, 2.352, 'iledefrance'],
      ['Reims', 49.258, 4.032, 'reims'], ['Troyes', 48.297, 4.074, 'champagne'], ['Dijon', 47.322, 5.041, 'dijon'],
      ['Mâcon', 46.307, 4.828, 'maconnais'], ['Toulouse', 43.605, 1.444, 'toulouse'], ['Bordeaux', 44.838, -0.579, 'bordelais'],
    ],
    armies: [
      { at: 'iledefrance', owner: 0, troops: 200 }, { at: 'orleanais', owner: 0, troops: 150 },
      { at: 'normandy', owner: 0, troops: 120 },
      { at: 'champagne', owner: 1, troops: 150 }, { at: 'dijon', owner: 2, troops: 120 },
      { at: 'flanders', owner: 3, troops: 150 }, { at: 'hainaut', owner: 4, troops: 150 },
    ],
  },

  R: {
    title: 'Iberia in the 11th century',
    plainRivals: [[0, 1], [0, 2], [0, 4], [1, 3]],
    // The Christian kingdoms start a plain game with a hoard against the caliphate's 19 regions.
    plainStocks: {
      gold: [300, 700, 700, 700, 700], food: [100, 150, 150, 150, 150], recruits: [100, 500, 500, 500, 500],
    },
    garrisonFactor: 1.25,
    yieldByOwner: [0.8, 0.9, 1.5, 1.3, 1.2],
    tuning: { Price_For_Army: 600 },
    view: { lon: [-10.0, 4.7], lat: [35.75, 44.15] },
    parallels: [37, 43], centerLon: -3,
    height: 2160,
    countries: [NE.ES, NE.PT, NE.AD, NE.GI],
    // Ceuta and Melilla are Spanish today but lie in Africa; the Canaries are far out of view.
    clip: [[-11, 35.95], [5, 35.95], [5, 45], [-11, 45]],
    names: [
      ['Caliphate of Cordoba', 'Кордовский халифат'], ['Kingdom of Castile', 'Королевство Кастилия'],
      ['Portugal County', 'Графство Португалия'], ['Kingdom of Navarre', 'Королевство Наварра'],
      ['Kingdom of Aragon', 'Королевство Арагон'],
    ],
    hues: [150, 27, 255, 310, 80],
    regions: [
      { key: 'galicia', en: 'Galicia', ru: 'Галисия', at: [42.878, -8.544], o: 1, k: 'farm' },
      { key: 'asturias', en: 'Asturias', ru: 'Астурия', at: [43.361, -5.849], o: 1, k: 'mine' },
      { key: 'leon', en: 'León', ru: 'Леон', at: [42.599, -5.567], o: 1, k: 'city' },
      { key: 'castile', en: 'Castile', ru: 'Кастилия', at: [42.344, -3.697], o: 1, k: 'city' },
      { key: 'zamora', en: 'Zamora', ru: 'Самора', at: [41.503, -5.745], o: 1, k: 'farm' },
      { key: 'segovia', en: 'Segovia', ru: 'Сеговия', at: [40.948, -4.118], grow: [41.35, -4.15], o: 1, k: 'hill' },
      { key: 'portucale', en: 'Portucale', ru: 'Портукале', at: [41.141, -8.611], grow: [41.25, -8.05], o: 2, k: 'city' },
      { key: 'trasosmontes', en: 'Bragança', ru: 'Браганса', at: [41.806, -6.757], grow: [41.55, -6.95], o: 2, k: 'hill' },
      { key: 'coimbra', en: 'Coimbra', ru: 'Коимбра', at: [40.211, -8.429], o: 2, k: 'farm' },
      { key: 'pamplona', en: 'Pamplona', ru: 'Памплона', at: [42.812, -1.646], o: 3, k: 'city' },
      { key: 'najera', en: 'Nájera', ru: 'Нахера', at: [42.416, -2.729], o: 3, k: 'farm' },
      { key: 'biscay', en: 'Biscay', ru: 'Бискайя', at: [43.170, -2.630], o: 3, k: 'mine' },
      { key: 'jaca', en: 'Jaca', ru: 'Хака', at: [42.570, -0.549], o: 4, k: 'city' },
      { key: 'ribagorza', en: 'Ribagorza', ru: 'Рибагорса', at: [42.189, 0.339], o: 4, k: 'hill' },
      { key: 'urgell', en: 'Urgell', ru: 'Урхель', at: [42.358, 1.461], grow: [42.1, 1.15], o: 4, k: 'hill' },
      { key: 'barcelona', en: 'Barcelona', ru: 'Барселона', at: [41.385, 2.173], o: 4, k: 'city' },
      { key: 'girona', en: 'Girona', ru: 'Жирона', at: [41.979, 2.821], o: 4, k: 'farm' },
      { key: 'saraqusta', en: 'Saraqusta', ru: 'Саракуста', at: [41.649, -0.889], o: 0, k: 'city' },
      { key: 'larida', en: 'Larida', ru: 'Ларида', at: [41.617, 0.620], o: 0, t: 4, k: 'farm' },
      { key: 'balansiya', en: 'Balansiya', ru: 'Балансия', at: [39.470, -0.376], o: 0, k: 'city' },
      { key: 'mursiya', en: 'Mursiya', ru: 'Мурсия', at: [37.992, -1.131], o: 0, k: 'farm' },
      { key: 'almariya', en: 'Almariya', ru: 'Альмария', at: [37.000, -2.464], o: 0, k: 'mine' },
      { key: 'gharnata', en: 'Gharnata', ru: 'Гарната', at: [37.177, -3.599], o: 0, k: 'city' },
      { key: 'malaqa', en: 'Malaqa', ru: 'Малака', at: [36.721, -4.421], o: 0, k: 'farm' },
      { key: 'ishbiliya', en: 'Ishbiliya', ru: 'Ишбилия', at: [37.389, -5.984], o: 0, k: 'city' },
      { key: 'qurtuba', en: 'Qurtuba', ru: 'Куртуба', at: [37.884, -4.779], o: 0, k: 'city' },
      { key: 'batalyaws', en: 'Batalyaws', ru: 'Батальяус', at: [38.879, -6.970], o: 0, k: 'farm' },
      { key: 'alushbuna', en: 'Al-Ushbuna', ru: 'Аль-Ушбуна', at: [38.714, -9.134], o: 0, k: 'city' },
      { key: 'gharb', en: 'Gharb', ru: 'Гарб', at: [37.189, -8.440], o: 0, k: 'mine' },
      { key: 'tulaytula', en: 'Tulaytula', ru: 'Тулайтула', at: [39.863, -4.027], grow: [40.2, -4.45], o: 0, t: 1, k: 'city' },
      { key: 'madinatsalim', en: 'Madinat Salim', ru: 'Мадинат-Салим', at: [41.172, -2.434], o: 0, k: 'hill' },
      { key: 'qalatrabah', en: 'Qalat Rabah', ru: 'Калат-Рабах', at: [38.990, -3.850], o: 0, k: 'mine' },
      { key: 'qurya', en: 'Qurya', ru: 'Курия', at: [39.985, -6.536], o: 0, k: 'hill' },
      { key: 'mayurqa', en: 'Mayurqa', ru: 'Майурка', at: [39.620, 2.900], o: 0, k: 'isle' },
      // Appended regions: saves and outside checks address regions by index, so new ones go last.
      { key: 'daniya', en: 'Daniya', ru: 'Дения', at: [38.840, 0.106], o: 0, k: 'city' },
      { key: 'tutila', en: 'Tutila', ru: 'Тутила', at: [42.065, -1.605], o: 0, k: 'farm' },
      { key: 'osma', en: 'Osma', ru: 'Осма', at: [41.587, -3.068], o: 1, k: 'hill' },
      { key: 'astorga', en: 'Astorga', ru: 'Асторга', at: [42.457, -6.056], o: 1, k: 'mine' },
    ],
    // Towns each region is known by, [name, lat, lon, region key]: the generator refuses a map that
    // puts one in another region.
    towns: [
      ['Santiago', 42.878, -8.544, 'galicia'], ['Tui', 42.047, -8.644, 'galicia'],
      ['Oviedo', 43.361, -5.849, 'asturias'], ['León', 42.599, -5.567, 'leon'],
      ['Astorga', 42.457, -6.056, 'astorga'], ['Ponferrada', 42.546, -6.598, 'astorga'],
      ['Burgos', 42.344, -3.697, 'castile'], ['Zamora', 41.503, -5.745, 'zamora'],
      ['Salamanca', 40.965, -5.664, 'zamora'], ['Segovia', 40.948, -4.118, 'segovia'],
      ['Sepúlveda', 41.297, -3.744, 'segovia'], ['Osma', 41.587, -3.068, 'osma'],
      ['Soria', 41.764, -2.468, 'osma'], ['Porto', 41.141, -8.611, 'portucale'],
      ['Braga', 41.551, -8.420, 'portucale'], ['Guimarães', 41.444, -8.296, 'portucale'],
      ['Bragança', 41.806, -6.757, 'trasosmontes'], ['Coimbra', 40.211, -8.429, 'coimbra'],
      ['Pamplona', 42.812, -1.646, 'pamplona'], ['Nájera', 42.416, -2.729, 'najera'],
      ['Jaca', 42.570, -0.549, 'jaca'], ['La Seu d\'Urgell', 42.358, 1.461, 'urgell'],
      ['Balaguer', 41.790, 0.806, 'urgell'], ['Barcelona', 41.385, 2.173, 'barcelona'],
      ['Girona', 41.979, 2.821, 'girona'], ['Zaragoza', 41.649, -0.889, 'saraqusta'],
      ['Tudela', 42.065, -1.605, 'tutila'], ['Lleida', 41.617, 0.620, 'larida'],
      ['Valencia', 39.470, -0.376, 'balansiya'], ['Dénia', 38.840, 0.106, 'daniya'],
      ['Murcia', 37.992, -1.131, 'mursiya'], ['Almería', 36.840, -2.464, 'almariya'],
      ['Granada', 37.177, -3.599, 'gharnata'], ['Málaga', 36.721, -4.421, 'malaqa'],
      ['Seville', 37.389, -5.984, 'ishbiliya'], ['Córdoba', 37.884, -4.779, 'qurtuba'],
      ['Badajoz', 38.879, -6.970, 'batalyaws'], ['Lisbon', 38.714, -9.134, 'alushbuna'],
      ['Silves', 37.189, -8.440, 'gharb'], ['Toledo', 39.863, -4.027, 'tulaytula'],
      ['Talavera', 39.963, -4.830, 'tulaytula'], ['Ávila', 40.656, -4.700, 'tulaytula'],
      ['Madrid', 40.417, -3.704, 'tulaytula'], ['Medinaceli', 41.172, -2.434, 'madinatsalim'],
      ['Coria', 39.985, -6.536, 'qurya'], ['Palma', 39.570, 2.650, 'mayurqa'],
      ['Ibiza', 38.909, 1.433, 'mayurqa'],
    ],
    armies: [
      { at: 'tulaytula', owner: 0, troops: 200 }, { at: 'saraqusta', owner: 0, troops: 150 },
      { at: 'batalyaws', owner: 0, troops: 150 },
      { at: 'leon', owner: 1, troops: 200 }, { at: 'castile', owner: 1, troops: 150 },
      { at: 'coimbra', owner: 2, troops: 120 }, { at: 'pamplona', owner: 3, troops: 120 },
      { at: 'barcelona', owner: 4, troops: 150 },
    ],
  },
};
