(function () {
  'use strict';
  if (window.__TAVREL__) return;
  var canal = window.webkit && window.webkit.messageHandlers &&
    window.webkit.messageHandlers.tavrel;
  if (!canal) return;
  var CHAVE = '@CHAVE@';
  var enviar = canal.postMessage.bind(canal);
  var stringify = JSON.stringify;
  var parse = JSON.parse;
  var pendentes = new Map();
  var ouvintes = new Map();
  var proximo = 1;

  function chamar(tipo, nome, args) {
    return new Promise(function (resolve, reject) {
      var texto;
      try {
        texto = stringify(args === undefined ? {} : args);
      } catch (e) {
        reject(String(e));
        return;
      }
      if (texto === undefined) texto = 'null';
      var id = proximo++;
      pendentes.set(id, { resolve: resolve, reject: reject });
      try {
        enviar(stringify({ chave: CHAVE, id: id, tipo: tipo, nome: String(nome), args: texto }));
      } catch (e) {
        pendentes.delete(id);
        reject(String(e));
      }
    });
  }

  function invoke(comando, args) {
    return chamar('comando', comando, args);
  }

  function operacao(modulo, nome, args) {
    return chamar('operacao', String(modulo) + '|' + String(nome), args);
  }

  function listen(evento, handler) {
    evento = String(evento);
    return operacao('event', 'listen', { event: evento }).then(function (id) {
      ouvintes.set(id, { evento: evento, handler: handler });
      return function () {
        if (!ouvintes.delete(id)) return Promise.resolve();
        return operacao('event', 'unlisten', { event: evento, id: id });
      };
    });
  }

  var interno = Object.freeze({
    resposta: function (id, aceito, texto) {
      var p = pendentes.get(id);
      if (!p) return;
      pendentes.delete(id);
      var valor;
      try {
        valor = parse(texto);
      } catch (e) {
        valor = texto;
      }
      (aceito ? p.resolve : p.reject)(valor);
    },
    evento: function (nome, texto) {
      var payload;
      try {
        payload = parse(texto);
      } catch (e) {
        return;
      }
      ouvintes.forEach(function (o, id) {
        if (o.evento !== nome) return;
        try {
          o.handler({ event: nome, id: id, payload: payload });
        } catch (e) {
          console.error(e);
        }
      });
    },
  });
  Object.defineProperty(window, '__TAVREL_INTERNO__', { value: interno });
  Object.defineProperty(window, '__TAVREL__', {
    value: Object.freeze({ invoke: invoke, listen: listen, operacao: operacao }),
  });

  // A press on the marked element itself (not on its children) moves the
  // window; the second press of a double click toggles maximised.
  window.addEventListener('mousedown', function (e) {
    if (e.button !== 0 || !(e.target instanceof Element)) return;
    var v = e.target.getAttribute('data-tavrel-drag-region');
    if (v === null || (v !== '' && v !== 'true')) return;
    e.preventDefault();
    operacao('window', e.detail === 2 ? 'internal_toggle_maximize' : 'start_dragging')
      .catch(function () {});
  });
})();
