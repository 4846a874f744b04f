// The Worst case page: the supply and the LED each from a list or typed
// as a range of the user's own, the other drop, the limit, the ambient
// temperature, and the battery's capacity while the supply is cells. The
// other drop is typed, or filled from the part chosen to drive the LED.
export default {
  id: 'worst',
  inputs: [
    { key: 'supply', label: 'Supply', type: 'list' },
    { key: 'slo', label: 'Lowest supply (V)', custom: 'supply', pair: 'shi' },
    { key: 'shi', label: 'Highest supply (V)', custom: 'supply', pair: 'slo' },
    { key: 'led', label: 'LED', type: 'list' },
    { key: 'llo', label: 'Lowest LED voltage (V)', custom: 'led', pair: 'lhi' },
    { key: 'lhi', label: 'Highest LED voltage (V)', custom: 'led', pair: 'llo' },
    { key: 'by', label: 'Driven by', type: 'list', own: 'typed', fills: ['drop'] },
    { key: 'drop', label: 'Other drop (V)' },
    { key: 'limit', label: 'Current limit (mA)', placeholder: 'none' },
    { key: 'ambient', label: 'Ambient (°C)' },
    { key: 'cap', label: 'Battery capacity (mAh)', whole: true },
  ],
  pictures: {},
};
