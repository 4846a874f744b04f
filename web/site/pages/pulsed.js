// The Pulsed page: how the LED is driven and by what, and the LED's pulse
// rating. The core sends only the inputs of the way it is driven, as the
// desktop shows only those rows; the first part drives the segments while
// multiplexed.
const multiplexed = (inputs) => inputs.pmode?.value === 'multiplexed';

export default {
  id: 'pulsed',
  inputs: [
    { key: 'pmode', label: 'Driven', type: 'list' },
    { key: 'bright', label: 'Brightness (steady mA)' },
    { key: 'pduty', label: 'Duty (%)' },
    { key: 'phz', label: 'PWM frequency (Hz)', whole: true },
    { key: 'digits', label: 'Digits or rows', whole: true },
    { key: 'segs', label: 'Segments per digit', whole: true },
    { key: 'pins', label: 'Pins', whole: true },
    { key: 'dms', label: 'Time per digit (ms)' },
    { key: 'part', label: (inputs) => (multiplexed(inputs) ? 'Segments driven by' : 'LED driven by'), type: 'list' },
    { key: 'common', label: 'Common line driven by', type: 'list' },
    { key: 'pinma', label: "Your pin's limit (mA)" },
    { key: 'pinv', label: "Your pin's drop (V)" },
    { key: 'steady', label: "LED's steady limit (mA)" },
    { key: 'peak', label: "LED's peak rating (mA)" },
    { key: 'rduty', label: "Peak's most duty (%)" },
    { key: 'width', label: "Peak's longest pulse (ms)" },
  ],
  pictures: {},
};
