// The Driver page: the LEDs in series and the headroom and accuracy of a
// part of the user's own; another kind chosen brings its typical figures.
export default {
  id: 'driver',
  inputs: [
    { key: 'dleds', label: 'LEDs in series', whole: true },
    { key: 'own', label: 'Your part', type: 'list', resets: ['headroom', 'accuracy'] },
    { key: 'headroom', label: 'Headroom (V)' },
    { key: 'accuracy', label: 'Accuracy (± %)' },
  ],
  pictures: {},
};
